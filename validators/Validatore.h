#pragma once

#include "common/Dialogo.h"
#include "common/Messaggi.h"

class QLineEdit;

namespace Ui {
class TfrmValidatore;
}

// The check windows' shared form: a header picture, the instruction, one
// edit box, "Controlla" beside it and "Chiudi" below. Each window gives its
// names and texts and its own check; the verdict goes to a message box.
class TfrmValidatore : public TfrmDialogo
{
    Q_OBJECT
public:
    ~TfrmValidatore() override;

    // A text handed over by a card is shown whole, whatever the typing limit.
    void ImpostaTesto(const QString &testo);
    QLineEdit *Casella() const;

    void btnControllaClick();
    void btnChiudiClick();

protected:
    // What makes a window of the family.
    struct Forma {
        QString finestra;   // object name of the window
        QString titolo;     // caption
        QString istruzione; // lblTitolo
        QString casella;    // object name of the edit box
        QString icona;      // picture at the head of imgLogo
        int limite;         // characters the user may put in
        bool soloCifre;     // digits only
        bool maiuscole;     // trimmed and upper-cased after every key and edit
    };

    // A check's outcome: the box to show and whether the window then closes.
    struct Verdetto {
        Messaggi::Tipo tipo;
        QString testo;
        bool chiude = true;
    };

    TfrmValidatore(QWidget *parent, const Forma &forma);

    // The window's own check of the box's text.
    virtual Verdetto Verifica(const QString &testo) const = 0;

    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
    void FormShow();

    Ui::TfrmValidatore *ui;
    const Forma forma;
};

#pragma once

#include "common/TestiGuida.h"
#include "common/Dialogo.h"

namespace Ui {
class TfrmGuida;
}

// The help window: a caller's title and paragraphs, and a link to the
// user manual "Guida.pdf" in the program's folder.
class TfrmGuida : public TfrmDialogo
{
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget *parent = nullptr);
    ~TfrmGuida() override;

    // Fills the title and the text (paragraphs joined by CR LF CR LF).
    void Imposta(const TestoGuida &guida);
    // The text exactly as set (the memo shows CR LF as a plain line break).
    QString Testo() const;

    void btnChiudiClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();
    void lnkWebClick();

private:
    Ui::TfrmGuida *ui;
    QString testo;
};

// The help protocol of every window with a help command: a help window
// owned by the caller, filled with its texts, shown modally and destroyed.
void MostraGuida(QWidget *chiamante, const TestoGuida &guida);

// The user manual's file name, in the program's folder.
inline const QString NomeManuale = QStringLiteral("Guida.pdf");

#pragma once

#include "common/Immissione.h"

#include <QList>
#include <QObject>

#include <functional>

class QFrame;
class QLineEdit;

// The data-entry boxes of a window: a highlight rectangle while a box has the
// focus, Return moving the focus along a fixed chain, key filters for number
// boxes, one rule for what the user puts into a box, and an exit rule run
// when the user leaves a box.
class TCaselle : public QObject
{
    Q_OBJECT
public:
    using Tasti = TRegolaCasella::Tasti;
    // What a box makes of its whole text after each edit by the user.
    using Riscrittura = TRegolaCasella::Riscrittura;

    explicit TCaselle(QObject *parent = nullptr);

    // Adds a box at the end of the Return chain. With highlight, the frame
    // "eff" + the box's name without "txt" shows while the box has the focus:
    // the form's own frame of that name, or else a yellow rectangle placed
    // around the box.
    // What the user puts in, by keys, paste, drop or input method, obeys one
    // rule (ImponiRegola): what a record can keep, only the characters tasti
    // admits, at most lunghezza characters in all (when > 0), and riscrivi
    // applied to the text. A key that brings nothing the rule keeps is
    // discarded, and so is any other key but Backspace, Delete, Left and
    // Right in a number box. A text the program sets is shown whole,
    // unfiltered. A masked (password) box keeps what is typed as it is.
    // The edit box of an editable combo box stands for the combo: the combo
    // takes the focus and the keys, carries the name and gets the highlight.
    void Aggiungi(QLineEdit *casella, int lunghezza, Tasti tasti = Tasti::Tutti,
                  bool evidenzia = true, Riscrittura riscrivi = nullptr);

    // Return from the last box wraps to the first (off: Return stays put).
    void ChiudiCatena(bool chiusa) { catenaChiusa = chiusa; }

    // Where Return moves from a box, overriding the chain.
    void ImpostaSuccessivo(QLineEdit *casella, QWidget *successivo);

    // Return in that box runs azione in place of moving the focus.
    void ImpostaInvio(QLineEdit *casella, std::function<void()> azione);

    // Run when the user leaves a box (after its highlight hides); not when the
    // window merely loses the focus to a message box or another window.
    void ImpostaUscita(std::function<void(QLineEdit *)> regola) { uscita = std::move(regola); }

    // Run on every key press that reaches a box, before the chain and the
    // filter act on it (Return and discarded keys included).
    void ImpostaTastoPremuto(std::function<void(QLineEdit *)> azione) { tastoPremuto = std::move(azione); }

    // Run on each key release that reaches a box, after the key has done its work.
    void ImpostaTastoRilasciato(std::function<void(QLineEdit *)> azione)
    {
        tastoRilasciato = std::move(azione);
    }

    QFrame *Evidenziatore(QLineEdit *casella) const;
    // The typing limit of a box; 0 when none.
    int LimiteDigitazione(const QLineEdit *casella) const;
    QLineEdit *Prima() const { return caselle.isEmpty() ? nullptr : caselle.first().casella; }

    // Riscritture: the text trimmed; trimmed with a to z upper-cased.
    static QString Rifilato(const QString &testo);
    static QString MaiuscoloRifilato(const QString &testo);

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    struct Voce {
        QLineEdit *casella;
        QWidget *bersaglio; // the box, or the combo box it belongs to
        QFrame *evidenziatore;
        Tasti tasti;
        QWidget *successivo;
        int digitazione = 0;
        bool proprio = false; // the highlight is the form's own, placed by it
        std::function<void()> invio;
    };
    int Indice(const QObject *oggetto) const;
    void PosizionaEvidenziatore(const Voce &voce);

    QList<Voce> caselle;
    bool catenaChiusa = true;
    std::function<void(QLineEdit *)> uscita;
    std::function<void(QLineEdit *)> tastoPremuto;
    std::function<void(QLineEdit *)> tastoRilasciato;
};

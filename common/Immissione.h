#pragma once

#include <QObject>
#include <QString>
#include <QStringView>

class QKeyEvent;
class QLineEdit;

// What the user may put into a data-entry box. Every way in obeys it: keys,
// paste (keys, middle button, context menu), drop and input methods. Text
// the program sets is never filtered or cut.
struct TRegolaCasella {
    // The characters a box admits: any, digits, digits and the comma.
    enum class Tasti { Tutti, Cifre, Denaro };
    // What a box makes of its whole text after each edit by the user.
    using Riscrittura = QString (*)(const QString &);

    Tasti tasti = Tasti::Tutti;
    int limite = 0; // characters; 0: no limit
    Riscrittura riscrivi = nullptr;
};

// What arrives in a box, made fit for a Windows-1252 record field: composed
// (NFC), each line break (CR LF, CR, LF) and each tab one blank, any other
// control character left out, a character the code page lacks replaced by
// the characters of its compatibility decomposition that it holds.
QString TestoArchiviabile(QStringView arrivato);

// True when a character may stand in a box of that kind.
bool CarattereAmmesso(TRegolaCasella::Tasti tasti, QChar c);

// testo rewritten by riscrivi; cursore stays by the character it was next
// to, past the blanks the rewrite takes from the start.
QString Riscritto(TRegolaCasella::Riscrittura riscrivi, const QString &testo, qsizetype &cursore);

// A box's text after an edit that replaces testo[inizio, fine) with
// arrivato: of what arrived, what TestoArchiviabile keeps and the box's kind
// admits, and of that the longest start with which the whole, rewritten,
// stays within the limit; the text around the edit stays. cursore follows
// the edit's text; inseriti counts the characters of what arrived it keeps.
struct TEsitoModifica {
    QString testo;
    qsizetype cursore = 0;
    qsizetype inseriti = 0;
};
TEsitoModifica ApplicaRegola(const TRegolaCasella &regola, const QString &testo, qsizetype inizio,
                             qsizetype fine, QStringView arrivato);

// True when a box would insert the key's text (typed input, not a shortcut).
bool InserisceTesto(const QKeyEvent *tasto);

// Puts a box (the edit box of an editable combo box included) under a rule.
// The box keeps its undo history: a paste, a drop or an input-method commit
// the rule changes is one undo step; typed keys undo as typing does.
void ImponiRegola(QLineEdit *casella, const TRegolaCasella &regola);

/*
 * Every message box goes through one private function: each public wrapper calls Presenta, which
 * passes the kind and text to the installed handler when one is set, and otherwise builds a modal
 * QMessageBox through Mostra. The handler lives in a file-level std::function that every call
 * shares, so a handler set with ImpostaGestore takes every later box until an empty one replaces
 * it. Mostra parents the box on the active window and hands the keyboard back to that window once
 * the box closes.
 */
#include "common/Messaggi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace Messaggi {

namespace {

// Empty until ImpostaGestore stores a handler; an empty std::function tests false, so Presenta
// then shows real boxes.
Gestore gestoreAttivo;

QMessageBox::StandardButton Mostra(QMessageBox::Icon icona, const QString &titolo,
                                   const QString &testo, QMessageBox::StandardButtons pulsanti,
                                   QMessageBox::StandardButton predefinito)
{
    // QPointer becomes null if the window is destroyed while the box's event loop runs, so the
    // check after exec never touches a deleted widget.
    const QPointer<QWidget> finestra = QApplication::activeWindow();
    QMessageBox box(icona, titolo, testo, pulsanti, finestra);
    // Texts carry what the user typed: never taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(predefinito);
    // button() returns null for a button that is not in the set, so a Yes/No box skips the Cancel
    // relabelling.
    if (QAbstractButton *annulla = box.button(QMessageBox::Cancel))
        annulla->setText(QStringLiteral("Annulla"));
    if (QAbstractButton *si = box.button(QMessageBox::Yes))
        si->setText(QStringLiteral("Sì"));
    // exec returns the pressed standard button as an int, which is cast back here.
    const auto risposta = static_cast<QMessageBox::StandardButton>(box.exec());
    // The window gets the keyboard back, with or without a window manager.
    if (finestra && finestra->isVisible())
        finestra->activateWindow();
    return risposta;
}

bool Presenta(Tipo tipo, const QString &testo)
{
    // A handler answers every kind, and its result is returned as it is, even for kinds whose
    // on-screen answer is ignored.
    if (gestoreAttivo)
        return gestoreAttivo(tipo, testo);
    const auto okAnnulla = QMessageBox::Ok | QMessageBox::Cancel;
    switch (tipo) {
    case Tipo::Avviso:
        Mostra(QMessageBox::Warning, QStringLiteral("Avviso"), testo, okAnnulla, QMessageBox::Ok);
        return true;
    case Tipo::Errore:
        Mostra(QMessageBox::Critical, QStringLiteral("Errore"), testo, okAnnulla, QMessageBox::Ok);
        return true;
    case Tipo::Informazione:
        Mostra(QMessageBox::Information, QStringLiteral("Informazione"), testo, okAnnulla,
               QMessageBox::Ok);
        return true;
    case Tipo::Domanda:
        // Only an explicit No gives false; any other value exec returns counts as confirmation.
        return Mostra(QMessageBox::Question, QStringLiteral("Conferma"), testo,
                      QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
               != QMessageBox::No;
    case Tipo::Messaggio:
        Mostra(QMessageBox::NoIcon, QStringLiteral("Quarvel"), testo, QMessageBox::Ok,
               QMessageBox::Ok);
        return true;
    }
    // Reached only for a value outside the enum's five names.
    return true;
}

} // namespace

void Avviso(const QString &testo) { Presenta(Tipo::Avviso, testo); }
void Errore(const QString &testo) { Presenta(Tipo::Errore, testo); }
void Informazione(const QString &testo) { Presenta(Tipo::Informazione, testo); }
bool Domanda(const QString &testo) { return Presenta(Tipo::Domanda, testo); }
void Messaggio(const QString &testo) { Presenta(Tipo::Messaggio, testo); }

bool Mostra(Tipo tipo, const QString &testo) { return Presenta(tipo, testo); }

// Storing an empty Gestore brings back the real boxes, because Presenta tests the function before
// calling it.
void ImpostaGestore(Gestore gestore) { gestoreAttivo = std::move(gestore); }

} // namespace Messaggi

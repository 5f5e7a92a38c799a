#pragma once

#include "Ambiente.h"

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QtTest>

#include <functional>
#include <initializer_list>
#include <span>
#include <utility>

class QComboBox;
class QFrame;
class TTracciato;

// How a test reaches a section's card window: opening it from the start
// menu, its boxes and labels by name, its commands; and the checks every
// card shares.

// The start menu on show, the password window passed.
void ApriMenu();

// The card closed, the start menu hidden, the card shown again and active.
void MostraDiNuovo(QWidget *finestra);

// Clicks the start menu's picture and waits for the card to be active.
void RiapriDalMenu(QWidget *finestra, const char *figura);

// Starts the program and opens the card behind the start menu's picture.
// finestra is the card's global pointer, set as the program starts.
template <typename Finestra>
void ApriDalMenu(Finestra *const &finestra, const char *figura)
{
    ApriMenu();
    RiapriDalMenu(finestra, figura);
}

// A click on a command of the window, of the button type given.
template <typename Pulsante = QAbstractButton>
void Clic(QWidget *finestra, const char *comando)
{
    QTest::mouseClick(Controllo<Pulsante>(finestra, comando), Qt::LeftButton);
}

// The combo box with that name; nullptr when the field is no combo box.
QComboBox *Tendina(QWidget *finestra, const char *nome);
// The edit box of a field: an editable combo box's own box where the field is one.
QLineEdit *Casella(QWidget *finestra, const char *nome);
// The widget that takes the focus for a field: the combo box or the box.
QWidget *FuocoDi(QWidget *finestra, const char *nome);
// What a field's control shows: a box's text, or a label's.
QString TestoDi(QWidget *finestra, const char *nome);
// The highlight frame of a box ("eff" and the name after its prefix).
QFrame *Evidenza(QWidget *finestra, const char *casella);

// The rows of a blank-card test: the card shown again from the start menu
// (row dalMenu) or emptied by "Nuovo"; column daNuovo.
void RigheSchedaVuota(const char *dalMenu = "shown by the start menu");

// A blank card: every control's text empty or as attesi says, no combo box
// on an item, no number, the focus on the first control and its highlight
// on show; of the highlights of evidenze (when given), the first one's alone.
void VerificaVuota(QWidget *finestra, std::span<const char *const> controlli,
                   const QHash<QByteArray, QString> &attesi = {}, std::span<const char *const> evidenze = {});

// Controls in record order: typing in each box stops at as many characters
// as its field holds (or at its entry in limiti), while a text the program
// sets is never cut; a label (the attachments) is hidden.
void VerificaCapacita(QWidget *finestra, std::span<const char *const> controlli, const TTracciato &tracciato,
                      const QHash<QByteArray, int> &limiti = {});

// Each box has its highlight frame.
void VerificaEvidenze(QWidget *finestra, std::span<const char *const> caselle);

// Return, from the focus on the chain's first box, moves along the chain
// and back to its start; with conEvidenza each box reached shows its highlight.
void VerificaCatena(QWidget *finestra, std::span<const char *const> catena, bool conEvidenza = false);

// The status line panInfo, from the tip of riferimento: the pointer on a
// control of lascia leaves the tip, on one of svuota empties the line, and
// on a control of suggerimenti shows its tip.
void VerificaRigaDiStato(QWidget *finestra, const char *riferimento, const QString &suggerimento,
                         std::initializer_list<const char *> lascia, std::initializer_list<const char *> svuota,
                         std::initializer_list<std::pair<const char *, const char *>> suggerimenti);

// The title of the help window that apri opens, closed with its "Chiudi";
// empty when another window opens (closed as well).
QString TitoloGuida(const std::function<void()> &apri);

// Types testo into a box emptied and focused, then Return: what the box shows after.
QString DigitatoEInvio(QLineEdit *casella, const QString &testo);

// A check button of a card and what it is tried on: the box given the text
// and the check window that must open.
struct CasoControllo {
    const char *pulsante;
    const char *casella;
    const char *testo;
    const char *finestra;
};

// For each case, the text put in the box and the button pressed with premi:
// the check window of that class and name opens with the text trimmed.
void VerificaControlli(QWidget *scheda, std::span<const CasoControllo> casi, void (*premi)(const char *));

// "Esci", pressed with premi, closes the card back to the start menu, whose
// picture opens it again.
void EsciERientra(QWidget *finestra, const char *figura, void (*premi)(const char *));

// A record shown on the card fills its controls (in record order) and the
// number; the focus stays on the box fuoco; the card reads back the same record.
template <typename Finestra, typename S>
void VerificaCampiNeiControlli(Finestra *finestra, std::span<const char *const> controlli, const S &scheda,
                               const char *fuoco)
{
    Casella(finestra, fuoco)->setFocus();
    finestra->MostraScheda(scheda, 12);
    for (int i = 0; i < S::NumeroCampi; ++i)
        QCOMPARE(TestoDi(finestra, controlli[i]), scheda[i]);
    QCOMPARE(Controllo<QLabel>(finestra, "lblPosizione")->text(), QStringLiteral("12"));
    QCOMPARE(QApplication::focusWidget(), Casella(finestra, fuoco));
    QVERIFY(finestra->SchedaCorrente() == scheda);
}

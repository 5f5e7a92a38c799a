#pragma once

#include "Ambiente.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QtTest>

#include <functional>
#include <initializer_list>
#include <span>
#include <utility>

class QComboBox;
class QFrame;
class QLineEdit;
class TTracciato;

// How a test reaches a section's card window: opening it from the start
// menu, its boxes and labels by name, its commands; and the checks every
// card shares.

// The start menu on show, the password window passed.
void ApriMenu();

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

// A blank card: every control's text empty or as attesi says, no combo box
// on an item, no number, the focus on the first control and its highlight
// on show; of the highlights of evidenze (when given), the first one's alone.
void VerificaVuota(QWidget *finestra, std::span<const char *const> controlli,
                   const QHash<QByteArray, QString> &attesi = {}, std::span<const char *const> evidenze = {});

// Controls in record order: each box takes as many characters as its
// field holds; a label (the attachments) is hidden.
void VerificaCapacita(QWidget *finestra, std::span<const char *const> controlli, const TTracciato &tracciato);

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

// A check window a card's command opens, closed at once: its class, its
// object name and the text the card handed it.
struct FinestraDiControllo {
    QString classe;
    QString nome;
    QString testo;
};
FinestraDiControllo ApriControllo(const std::function<void()> &apri);

#pragma once

#include "Ambiente.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <sys/resource.h>

class QLineEdit;
class QTableView;

// Small helpers shared by the test programs.

// This process's resident memory in MB (VmRSS); -1 where it cannot be read.
double Residente();
// True when freed memory is the C library's to hand back to the system (not
// under a sanitizer, whose allocator keeps it).
bool MemoriaDelSistema();

// A file's bytes; empty when it cannot be read or is not a regular file.
QByteArray LeggiFile(const QString &percorso);

// A named pipe at that path, which nothing writes into.
void CreaTubo(const QString &percorso);

// While it lives, the process writes no file byte at an offset of limite or
// beyond (a full disk, as the program sees it): such a write is cut short or
// fails, rather than ending the process.
class LimiteFile
{
public:
    explicit LimiteFile(qint64 limite);
    ~LimiteFile();
    LimiteFile(const LimiteFile &) = delete;
    LimiteFile &operator=(const LimiteFile &) = delete;

private:
    rlimit prima{};
    void (*gestorePrima)(int) = nullptr;
};

// A message box as "kind: text", and the boxes recorded so far in that form.
QString Riquadro(Messaggi::Tipo tipo, const QString &testo);
QStringList Mostrati(const Ambiente &amb);

// The pointer moving over a control, at a point of the control.
void Muovi(QWidget *su, QPoint punto = {3, 3});

// The lines a list window shows in its lstRecords.
QStringList RigheMostrate(QWidget *finestra);

// n blanks.
QString Blanchi(int n);

// Lines sorted one by one in the order of the sorted lists, equal ones
// keeping their order: what a list must show.
void OrdinaRighe(QStringList &righe);

// The text of a grid cell.
QString Cella(QTableView *grd, int riga, int colonna);

// A double-click on line riga of a list window's lstRecords (after a click
// that selects it); riga -1 clicks below the lines, where there is none.
void DoppioClic(QWidget *finestra, int riga);

// The first larghezza characters of each line, trimmed: the names a list starts its lines with.
QStringList InizioRighe(const QStringList &righe, int larghezza);

// A PDF's text as pdftotext lays it out; empty when it cannot be read.
QString TestoPdf(const QString &file);

// The one box that says the card's PDF could not be written, and nothing opened.
void VerificaPdfNonScritto(const Ambiente &amb, const QString &nomeFile);

// The ways a text reaches a box from the user.
enum class Via { Tasti, CtrlV, MaiuscIns, Menu, Trascina, MetodoInput };
inline constexpr Via TutteLeVie[] = {Via::Tasti, Via::CtrlV,    Via::MaiuscIns,
                                     Via::Menu,  Via::Trascina, Via::MetodoInput};
const char *NomeVia(Via via);

// Opens the box's context menu as a right click does and chooses the entry
// whose text (before its shortcut) is Qt's voce, translated ("&Paste",
// "&Undo", "&Redo", "Cu&t", "Delete"). False when the entry is missing or disabled.
bool VoceContestuale(QLineEdit *casella, const char *voce);

// Empties the box (as the program does, unless svuota is false), gives it the
// focus (its combo box's, where it is one) and puts testo into it that way:
// typed key by key, pasted from the clipboard by Ctrl+V or Shift+Insert or by
// the context menu's paste, dropped where the box's cursor stands, or committed by an
// input method.
void Immetti(QLineEdit *casella, Via via, const QString &testo, bool svuota = true);

// The widget that takes a box's keys: the box, or its combo box.
QWidget *Fuoco(QLineEdit *casella);

#pragma once

class QLabel;
class QLineEdit;
class QString;
class QWidget;

// What every window does when it is shown: its style sheet reaches its own
// controls only, never the windows it owns (help, message boxes, Qt's
// dialogs); its push buttons show a focus frame and take Return while they
// have the focus; its edit boxes show their text from the first character
// when the program fills them and when the user leaves them; its labels show
// their text as plain text, never as markup.
void PreparaFinestra(QWidget *finestra);

// The program fills a box: its text shown from the first character, also
// when the box held that text already (Qt then signals no change).
void RiempiCasella(QLineEdit *casella, const QString &testo);

// The rules of a style sheet that select the window itself stay on it; the
// others move onto each control the window holds, so that they do not
// reach the windows it owns. Nothing changes when no rule needs to move.
void ConfinaStile(QWidget *finestra);

// Shows a waiting label and paints it at once, so that it is on screen
// before a scan that keeps the window from painting until it ends.
void MostraAttesa(QLabel *etichetta);

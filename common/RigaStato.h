#pragma once

#include <QHash>
#include <QObject>
#include <QSet>

class QLabel;
class QWidget;

// The status line at a window's foot: moving the pointer over a command shows
// its hint, over the background and the frames named here empties the line,
// over anything else leaves it as it is. Captions never take the pointer: a
// move over one counts as a move over what lies beneath it.
class TRigaStato : public QObject
{
    Q_OBJECT
public:
    // Call once the window's controls exist.
    TRigaStato(QWidget *finestra, QLabel *panInfo);

    void Suggerimento(QWidget *comando, const QString &testo);
    void Svuota(QWidget *sfondo);

    // The control that takes the pointer at a point of the window.
    QWidget *SottoIlPuntatore(const QPoint &puntoFinestra) const;

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void Segui(QWidget *controllo);

    QWidget *finestra;
    QLabel *panInfo;
    QHash<QWidget *, QString> suggerimenti;
    QSet<QWidget *> sfondi;
};

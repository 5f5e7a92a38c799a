#include "common/RigaStato.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

TRigaStato::TRigaStato(QWidget *finestra, QLabel *panInfo)
    : QObject(finestra), finestra(finestra), panInfo(panInfo)
{
    Segui(finestra);
    for (QWidget *controllo : finestra->findChildren<QWidget *>()) {
        // Text captions let the pointer through; pictures and the status line keep it.
        auto *etichetta = qobject_cast<QLabel *>(controllo);
        if (etichetta && etichetta != panInfo && etichetta->pixmap().isNull()
            && etichetta->metaObject() == &QLabel::staticMetaObject)
            etichetta->setAttribute(Qt::WA_TransparentForMouseEvents);
        Segui(controllo);
    }
}

void TRigaStato::Segui(QWidget *controllo)
{
    controllo->setMouseTracking(true);
    controllo->installEventFilter(this);
}

void TRigaStato::Suggerimento(QWidget *comando, const QString &testo)
{
    suggerimenti.insert(comando, testo);
}

void TRigaStato::Svuota(QWidget *sfondo)
{
    sfondi.insert(sfondo);
}

QWidget *TRigaStato::SottoIlPuntatore(const QPoint &puntoFinestra) const
{
    QWidget *sotto = finestra->childAt(puntoFinestra);
    return sotto ? sotto : finestra;
}

bool TRigaStato::eventFilter(QObject *oggetto, QEvent *evento)
{
    // Only a move of the pointer counts: a window or control that appears
    // under a still pointer leaves the line as it is.
    if (evento->type() != QEvent::MouseMove)
        return false;
    auto *controllo = qobject_cast<QWidget *>(oggetto);
    if (!controllo)
        return false;
    const QPoint punto =
        controllo->mapTo(finestra, static_cast<QMouseEvent *>(evento)->position().toPoint());
    QWidget *sotto = SottoIlPuntatore(punto);
    const auto trovato = suggerimenti.constFind(sotto);
    if (trovato != suggerimenti.constEnd())
        panInfo->setText(trovato.value());
    else if (sfondi.contains(sotto))
        panInfo->clear();
    return false;
}

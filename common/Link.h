#pragma once

#include "common/Immagine.h"

#include <QColor>

#include <initializer_list>

// A text link with its picture: dark blue, orange while the mouse button is
// held on either of them.
inline const QColor ColoreLink(0x00, 0x00, 0x8B);
inline const QColor ColoreLinkPremuto(0xFF, 0xA5, 0x00);

void ColoraLink(QLabel *link, const QColor &colore);

// Wires press, release and click of every part of a link to the window's handlers.
template <typename Finestra>
void CollegaLink(Finestra *finestra, std::initializer_list<TImmagine *> parti,
                 void (Finestra::*mouseDown)(), void (Finestra::*mouseUp)(),
                 void (Finestra::*click)())
{
    for (TImmagine *parte : parti) {
        QObject::connect(parte, &TImmagine::premuta, finestra, mouseDown);
        QObject::connect(parte, &TImmagine::rilasciata, finestra, mouseUp);
        QObject::connect(parte, &TImmagine::clicked, finestra, click);
    }
}

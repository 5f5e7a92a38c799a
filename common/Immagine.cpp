/*
 * A label that works as a clickable image. A left press emits premuta, and the matching release
 * emits rilasciata. clicked follows only when that release lands inside the label, and other
 * buttons go to QLabel.
 */
#include "common/Immagine.h"

#include <QMouseEvent>

TImmagine::TImmagine(QWidget *parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void TImmagine::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    premutaQui = true;
    emit premuta();
}

void TImmagine::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !premutaQui) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    premutaQui = false;
    emit rilasciata();
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

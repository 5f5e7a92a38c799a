/*
 * Draws the program's pictures into transparent pixmaps with antialiasing. Quadrata makes a square
 * pixmap and scales its painter, so that each drawing lambda works on a fixed grid of units
 * whatever pixel size is asked for. Dorato gives the vertical gold gradient that the lock and the
 * key both fill with. Titolo is drawn in pixels rather than on a grid, and it sizes its letters to
 * fit beside an optional icon.
 */
#include "common/Figure.h"

#include <QPainter>
#include <QPainterPath>

namespace Figure {

namespace {

const QColor Blu(0x1f, 0x3b, 0x63);
const QColor Oro(0xe0, 0xa0, 0x4a);
const QColor OroScuro(0xa8, 0x67, 0x1b);

QPixmap Vuota(QSize dimensione)
{
    QPixmap p(dimensione);
    p.fill(Qt::transparent);
    return p;
}

// A square picture drawn on a grid of unita by unita.
template <typename Disegno>
QPixmap Quadrata(int lato, qreal unita, Disegno disegna)
{
    QPixmap p = Vuota(QSize(lato, lato));
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // Maps unita grid units onto lato pixels. With lato 32 and unita 64, each unit is half a
    // pixel, so the coordinates in the lambdas never depend on the size.
    g.scale(lato / unita, lato / unita);
    disegna(g);
    return p;
}

QLinearGradient Dorato(qreal sopra, qreal sotto)
{
    // The gradient's ends are given in grid units, and the painter's scale carries them to the
    // pixels, like the shapes they fill.
    QLinearGradient oro(0, sopra, 0, sotto);
    oro.setColorAt(0, Oro);
    oro.setColorAt(1, OroScuro);
    return oro;
}

} // namespace

QPixmap Titolo(const QString &testo, QSize dimensione, const QString &icona)
{
    QPixmap p = Vuota(dimensione);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    int x = 0;
    if (!icona.isEmpty()) {
        const int lato = dimensione.height();
        g.drawPixmap(QRect(0, 0, lato, lato), QPixmap(icona));
        // The text starts a quarter of the icon's side after the icon. With a height of 40, the
        // icon covers 0 to 40 and the text begins at x 50.
        x = lato + lato / 4;
    }
    QFont carattere(QStringLiteral("DejaVu Sans"));
    carattere.setBold(true);
    // The letters start at 11/20 of the height in integer steps: a height of 40 gives 22 pixels.
    // The loop below then takes one pixel off at a time and stops at 8 even if the text still
    // overflows.
    carattere.setPixelSize(dimensione.height() * 11 / 20);
    // Shrink until the words fit the picture.
    while (QFontMetrics(carattere).horizontalAdvance(testo) > dimensione.width() - x
           && carattere.pixelSize() > 8)
        carattere.setPixelSize(carattere.pixelSize() - 1);
    g.setFont(carattere);
    g.setPen(Blu);
    g.drawText(QRect(x, 0, dimensione.width() - x, dimensione.height()),
               Qt::AlignLeft | Qt::AlignVCenter, testo);
    return p;
}

QPixmap Lucchetto(int lato)
{
    return Quadrata(lato, 64, [](QPainter &g) {
        g.setPen(QPen(QColor(0x8a, 0x94, 0xa3), 7, Qt::SolidLine, Qt::RoundCap));
        g.setBrush(Qt::NoBrush);
        QPainterPath arco;
        arco.moveTo(18, 30);
        arco.lineTo(18, 20);
        // Starts at angle 180 and sweeps -180, clockwise over the top of the 28 by 30 ellipse.
        // This carries the line from its left point (18, 20) to its right point (46, 20), forming
        // the shackle's arch.
        arco.arcTo(QRectF(18, 5, 28, 30), 180, -180);
        arco.lineTo(46, 30);
        g.drawPath(arco);
        g.setPen(Qt::NoPen);
        g.setBrush(Dorato(28, 60));
        // Drawn after the shackle and starting at y 28, the body covers the shackle's ends at y
        // 30.
        g.drawRoundedRect(QRectF(10, 28, 44, 32), 6, 6);
        g.setBrush(Blu);
        g.drawEllipse(QPointF(32, 40), 5, 5);
        g.drawRect(QRectF(30, 42, 4, 10));
    });
}

QPixmap Chiave(int lato)
{
    return Quadrata(lato, 64, [](QPainter &g) {
        // Translating, rotating and translating back turns the key about the grid's centre (32,
        // 32), not about the origin.
        g.translate(32, 32);
        g.rotate(-40);
        g.translate(-32, -32);
        g.setPen(Qt::NoPen);
        g.setBrush(Dorato(20, 44));
        QPainterPath chiave;
        chiave.addEllipse(QRectF(2, 18, 28, 28));
        chiave.addRect(QRectF(26, 28, 34, 8));
        chiave.addRect(QRectF(46, 36, 5, 9));
        chiave.addRect(QRectF(54, 36, 5, 12));
        // Under winding fill, the parts where the ring and the bars overlap stay filled.
        // simplified() then merges them into one outline.
        chiave.setFillRule(Qt::WindingFill);
        g.drawPath(chiave.simplified());
        g.setBrush(Qt::white);
        // The hole in the ring is painted white, not cleared, so it does not show what lies
        // behind.
        g.drawEllipse(QRectF(9, 27, 10, 10));
    });
}

QPixmap DocumentoPDF(int lato)
{
    return Quadrata(lato, 32, [](QPainter &g) {
        QPainterPath foglio;
        foglio.moveTo(6, 1);
        foglio.lineTo(20, 1);
        foglio.lineTo(27, 8);
        foglio.lineTo(27, 31);
        foglio.lineTo(6, 31);
        foglio.closeSubpath();
        g.setPen(QPen(QColor(0x8a, 0x94, 0xa3), 1));
        g.setBrush(Qt::white);
        g.drawPath(foglio);
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(0xc6, 0x28, 0x28));
        g.drawRoundedRect(QRectF(2, 14, 24, 11), 2, 2);
        QFont carattere(QStringLiteral("DejaVu Sans"));
        carattere.setBold(true);
        carattere.setPixelSize(8);
        g.setFont(carattere);
        g.setPen(Qt::white);
        g.drawText(QRectF(2, 14, 24, 11), Qt::AlignCenter, QStringLiteral("PDF"));
    });
}

} // namespace Figure

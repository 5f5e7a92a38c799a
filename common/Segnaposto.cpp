/*
 * Fills a section that is not built yet with a centred notice and an Esci button. The button is
 * named cmdEsci and closes the window, so TfrmSezione's closeEvent brings back the start menu.
 */
#include "common/Segnaposto.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmSegnaposto::TfrmSegnaposto(const QString &titolo, QWidget *parent) : TfrmSezione(parent)
{
    setWindowTitle(titolo);
    auto *colonna = new QVBoxLayout(this);
    auto *avviso = new QLabel(QStringLiteral("Sezione in preparazione."), this);
    avviso->setAlignment(Qt::AlignCenter);
    auto *esci = new QPushButton(QStringLiteral("Esci"), this);
    esci->setObjectName(QStringLiteral("cmdEsci"));
    connect(esci, &QPushButton::clicked, this, &QWidget::close);
    colonna->addWidget(avviso);
    colonna->addWidget(esci, 0, Qt::AlignCenter);
}

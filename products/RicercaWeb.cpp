/*
 * Opens a web search built from the card's brand and model text, or warns and stops when the brand
 * is empty.
 */
#include "products/RicercaWeb.h"

#include "common/Controlli.h"
#include "common/Messaggi.h"
#include "common/OpenURL.h"

#include <QLineEdit>
#include <QUrl>

namespace {

const QString MotoreDiRicerca = QStringLiteral("https://www.google.com/search?q=");

const QString MarcaMancante = QStringLiteral(
    "Attenzione: per poter effettuare una ricerca sul Web è necessario compilare il campo relativo "
    "alla marca dell'articolo.");


} // namespace

void CercaArticoloSulWeb(QWidget *scheda)
{
    const QString marca = TestoScheda(scheda, "txtMarca");
    if (marca.isEmpty()) {
        Messaggi::Avviso(MarcaMancante);
        // The focus move is skipped when the card has no QLineEdit named txtMarca; the warning is
        // shown either way.
        if (auto *txtMarca = scheda->findChild<QLineEdit *>(QStringLiteral("txtMarca")))
            txtMarca->setFocus();
        return;
    }
    // The whole text is one query value: blanks, "&", "#", "+" and every
    // character beyond ASCII are percent-encoded (UTF-8).
    const QString ricerca = marca + QLatin1Char(' ') + TestoScheda(scheda, "txtModello");
    // Example: brand ABC and model X 1 give the query ABC%20X%201, and an empty model leaves a
    // trailing %20 after the brand.
    TMisc::Open(MotoreDiRicerca + QString::fromLatin1(QUrl::toPercentEncoding(ricerca)));
}

#include "products/RicercaWeb.h"

#include "common/Messaggi.h"
#include "common/OpenURL.h"
#include "common/Testi.h"

#include <QLineEdit>
#include <QUrl>

namespace {

const QString MotoreDiRicerca = QStringLiteral("https://www.google.com/search?q=");

const QString MarcaMancante = QStringLiteral(
    "Attenzione: per poter effettuare una ricerca sul Web è necessario compilare il campo relativo "
    "alla marca dell'articolo.");

QString Testo(QWidget *scheda, const char *nome)
{
    const auto *casella = scheda->findChild<QLineEdit *>(QLatin1String(nome));
    return casella ? Trim(casella->text()) : QString();
}

} // namespace

void CercaArticoloSulWeb(QWidget *scheda)
{
    const QString marca = Testo(scheda, "txtMarca");
    if (marca.isEmpty()) {
        Messaggi::Avviso(MarcaMancante);
        if (auto *txtMarca = scheda->findChild<QLineEdit *>(QStringLiteral("txtMarca")))
            txtMarca->setFocus();
        return;
    }
    // The whole text is one query value: blanks, "&", "#", "+" and every
    // character beyond ASCII are percent-encoded (UTF-8).
    const QString ricerca = marca + QLatin1Char(' ') + Testo(scheda, "txtModello");
    TMisc::Open(MotoreDiRicerca + QString::fromLatin1(QUrl::toPercentEncoding(ricerca)));
}

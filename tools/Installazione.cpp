// Writes the files that the installation places beside the executable:
// the access file with the first-access password, and the user manual.
//   QuarvelInstallazione accesso <folder>
//   QuarvelInstallazione manuale <folder>

#include "app/Accesso.h"
#include "common/Guida.h"
#include "app/Manuale.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList argomenti = app.arguments();
    if (argomenti.size() != 3) {
        QTextStream(stderr) << "uso: QuarvelInstallazione accesso|manuale <cartella>\n";
        return 2;
    }
    const QString cartella = argomenti[2] + QLatin1Char('/');
    if (argomenti[1] == QLatin1String("accesso")) {
        return Accesso::ScriviFileInstallazione(cartella) ? 0 : 1;
    }
    if (argomenti[1] == QLatin1String("manuale"))
        return ScriviManuale(cartella + NomeManuale) ? 0 : 1;
    QTextStream(stderr) << "argomento sconosciuto: " << argomenti[1] << '\n';
    return 2;
}

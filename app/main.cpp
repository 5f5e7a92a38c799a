#include "app/Applicazione.h"
#include "app/CartellaInUso.h"
#include "common/Memoria.h"
#include "common/Risorse.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char *argv[])
{
    ImpostaMemoria();
    QApplication app(argc, argv);
    // Before any file is touched: one program per data folder.
    TCartellaInUso cartella;
    if (!cartella.Prendi())
        return EXIT_FAILURE;
    // The program ends only through its own exits.
    app.setQuitOnLastWindowClosed(false);
    InizializzaRisorse();
    AvviaProgramma();
    return app.exec();
}

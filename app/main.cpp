#include "app/Applicazione.h"
#include "common/Memoria.h"
#include "common/Risorse.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    ImpostaMemoria();
    QApplication app(argc, argv);
    // The program ends only through its own exits.
    app.setQuitOnLastWindowClosed(false);
    InizializzaRisorse();
    AvviaProgramma();
    return app.exec();
}

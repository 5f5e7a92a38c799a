#include "common/SceltaFile.h"

#include <QFileDialog>

namespace {
RispostaSceltaFile rispostaDiTest;
} // namespace

QString ScegliFile(QWidget *proprietario, const QString &titolo, const QString &filtro)
{
    if (rispostaDiTest)
        return rispostaDiTest(proprietario, titolo, filtro);
    return QFileDialog::getOpenFileName(proprietario, titolo, QString(), filtro);
}

void ImpostaSceltaFile(RispostaSceltaFile risposta)
{
    rispostaDiTest = std::move(risposta);
}

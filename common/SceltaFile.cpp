#include "common/SceltaFile.h"

#include <QFileDialog>

namespace {
RispostaSceltaFile rispostaDiTest;
} // namespace

QString ScegliFile(QWidget *proprietario, const QString &titolo, const QString &filtro)
{
    if (rispostaDiTest)
        return rispostaDiTest(proprietario, titolo, filtro);
    // Qt's own dialog, wide enough for its name, size, type and date columns.
    QFileDialog dialogo(proprietario, titolo, QString(), filtro);
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setViewMode(QFileDialog::Detail);
    dialogo.resize(880, 520);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return QString();
    return dialogo.selectedFiles().constFirst();
}

void ImpostaSceltaFile(RispostaSceltaFile risposta)
{
    rispostaDiTest = std::move(risposta);
}

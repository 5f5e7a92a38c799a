/*
 * Shows Qt's own open-file dialog for one existing file, in detail view and with set column
 * widths. When a test answer has been set, it returns that answer and shows no dialog.
 * ImpostaSceltaFile stores the answer in a file-local function object, and each ScegliFile call
 * checks it first.
 */
#include "common/SceltaFile.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>

#include <algorithm>
#include <iterator>

namespace {
RispostaSceltaFile rispostaDiTest;
} // namespace

QString ScegliFile(QWidget *proprietario, const QString &titolo, const QString &filtro)
{
    // An empty std::function converts to false, so only a set answer replaces the dialog; anything
    // it throws passes straight to the caller.
    if (rispostaDiTest)
        return rispostaDiTest(proprietario, titolo, filtro);
    // Qt's own dialog, wide enough for its name, size, type and date columns.
    QFileDialog dialogo(proprietario, titolo, QString(), filtro);
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setViewMode(QFileDialog::Detail);
    dialogo.resize(900, 540);
    if (auto *colonne = dialogo.findChild<QTreeView *>()) {
        QHeaderView *intestazione = colonne->header();
        intestazione->setStretchLastSection(false);
        intestazione->setSectionResizeMode(0, QHeaderView::Stretch);
        // Entry 0 is never used because the name column stretches. The loop stops at the smaller
        // of the header's column count and the four entries, so a header with fewer columns is
        // never resized past its end.
        const int larghezze[] = {0, 110, 190, 150};
        for (int colonna = 1; colonna < std::min<int>(intestazione->count(), std::size(larghezze)); ++colonna)
            intestazione->resizeSection(colonna, larghezze[colonna]);
    }
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return QString();
    return dialogo.selectedFiles().constFirst();
}

void ImpostaSceltaFile(RispostaSceltaFile risposta)
{
    rispostaDiTest = std::move(risposta);
}

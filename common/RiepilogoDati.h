#pragma once

#include "common/Report.h"

#include <QString>
#include <QStringList>

// Height of one body line of the list report, in report units.
inline constexpr double AltezzaRigaRiepilogo = 12.822;

// The list report "Riepilogo dati" of the list windows: A4 landscape, a
// title band, the body memo "txtRiepilogo" in a band that flows over as many
// pages as its lines need, and the footer "txtPagina" after the data.
class TRiepilogoDati : public TReport
{
public:
    TRiepilogoDati();

    // Title, body lines (each shown on its own line, the memo and its band
    // as high as the lines need) and the footer with today's date.
    void Compila(const QString &titolo, const QStringList &righe);
};

// The list windows' print: fills the list report and prints it through the
// print dialog. False when nothing was printed.
bool StampaElenco(TRiepilogoDati &report, const QString &titolo, const QStringList &righe,
                  QWidget *genitore);

/*
 * Writes all help texts as one PDF. Html builds a heading and then each guide section, with every
 * section after the first starting a new page, and ScriviManuale prints the result through
 * QTextDocument onto an A4 QPdfWriter at 300 dpi.
 */
#include "app/Manuale.h"

#include "common/TestiGuida.h"
#include "common/Prodotto.h"

#include <QFile>
#include <QPdfWriter>
#include <QTextDocument>

namespace {

QString Html()
{
    QString html = QStringLiteral("<h1>") + Prodotto::Nome
                   + QStringLiteral(" - Guida all'utilizzo del software</h1>");
    bool primo = true;
    for (const TestoGuida &guida : TestiGuida::Tutti()) {
        html += primo ? QStringLiteral("<h2>")
                      : QStringLiteral("<h2 style=\"page-break-before: always\">");
        // Titles and paragraphs are escaped, so a "<" or "&" in a help text shows literally.
        html += guida.titolo.toHtmlEscaped() + QStringLiteral("</h2>");
        for (const QString &paragrafo : guida.paragrafi)
            html += QStringLiteral("<p>") + paragrafo.toHtmlEscaped()
                    + QStringLiteral("</p>");
        primo = false;
    }
    return html;
}

} // namespace

bool ScriviManuale(const QString &percorso)
{
    {
        // QPdfWriter reports no failure of its own: check the file can be written.
        QFile prova(percorso);
        // Opening for writing also empties any existing file.
        if (!prova.open(QIODevice::WriteOnly))
            return false;
    }
    QPdfWriter pdf(percorso);
    pdf.setTitle(Prodotto::Nome + QStringLiteral(" - Guida all'utilizzo del software"));
    pdf.setCreator(Prodotto::Nome);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(300);
    QTextDocument documento;
    QFont carattere(QStringLiteral("Verdana"), 11);
    carattere.setStyleHint(QFont::SansSerif);
    documento.setDefaultFont(carattere);
    documento.setDefaultStyleSheet(QStringLiteral(
        "h1 { color: #1f3b63; } h2 { color: #dc143c; } p { margin-bottom: 8px; }"));
    documento.setHtml(Html());
    documento.print(&pdf);
    // The probe left the file empty, so a non-zero size shows that printing wrote something.
    return QFile(percorso).size() > 0;
}

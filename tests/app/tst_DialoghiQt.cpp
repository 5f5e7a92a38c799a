/*
 * Checks that the Qt dialogs the program relies on show Italian text once the program has started:
 * print, printer properties, the invalid page range message, page set-up, print preview and file
 * selection. It walks every dialog twice, first before AvviaProgramma with Qt's own texts and then
 * after it. Each visible text is recorded under a key made of the window class, control class,
 * object name and kind. The two lists must match key for key, and any text left unchanged that is
 * not a name or a number is reported. The first pass also asserts that known English texts were
 * reached, so the comparison covers them.
 */
#include "Ambiente.h"

#include "app/Applicazione.h"
#include "common/RiepilogoDati.h"
#include "common/SceltaFile.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

namespace {

// Where a text stands (window, control, kind) and the text.
using Testi = QList<std::pair<QString, QString>>;

// The texts a person sees on a window as it is now: titles, labels, buttons,
// group boxes, tabs, list items, column titles, units and tool tips.
void TestiVisibili(QWidget *finestra, Testi &testi)
{
    // The window itself is added so that its title is collected.
    QList<QWidget *> controlli = finestra->findChildren<QWidget *>();
    controlli.prepend(finestra);
    const QString dove = QString::fromLatin1(finestra->metaObject()->className());
    for (QWidget *c : std::as_const(controlli)) {
        // Hidden controls are skipped; texts on tabs not yet shown are reached through
        // TestiDiOgniScheda.
        if (!c->isVisible())
            continue;
        // Example key: the window class, "/QLineEdit#pagesLineEdit", then a kind such as
        // "placeholder".
        const QString nome = dove + QLatin1Char('/') + QLatin1String(c->metaObject()->className()) + QLatin1Char('#')
                             + c->objectName();
        const auto aggiungi = [&](const char *tipo, const QString &testo) {
            // Blank texts are left out, so both passes record only real texts and stay aligned.
            if (!testo.trimmed().isEmpty())
                testi.append({nome + QLatin1Char(' ') + QLatin1String(tipo), testo});
        };
        if (c->isWindow())
            aggiungi("title", c->windowTitle());
        aggiungi("tooltip", c->toolTip());
        if (const auto *etichetta = qobject_cast<QLabel *>(c))
            aggiungi("label", etichetta->text());
        // QAbstractButton covers push, radio, check and tool buttons. A tool button with a default
        // action also contributes that action's tool tip below.
        if (const auto *pulsante = qobject_cast<QAbstractButton *>(c))
            aggiungi("button", pulsante->text());
        if (const auto *pulsante = qobject_cast<QToolButton *>(c); pulsante && pulsante->defaultAction())
            aggiungi("action", pulsante->defaultAction()->toolTip());
        if (const auto *gruppo = qobject_cast<QGroupBox *>(c))
            aggiungi("group", gruppo->title());
        if (const auto *schede = qobject_cast<QTabWidget *>(c))
            for (int i = 0; i < schede->count(); ++i)
                aggiungi("tab", schede->tabText(i));
        if (const auto *tendina = qobject_cast<QComboBox *>(c))
            for (int i = 0; i < tendina->count(); ++i)
                aggiungi("item", tendina->itemText(i));
        // A header with no model is skipped. Otherwise each section's title is read in the
        // header's own orientation.
        if (const auto *intestazione = qobject_cast<QHeaderView *>(c); intestazione && intestazione->model())
            for (int i = 0; i < intestazione->count(); ++i)
                aggiungi("column", intestazione->model()->headerData(i, intestazione->orientation()).toString());
        if (const auto *casella = qobject_cast<QLineEdit *>(c))
            aggiungi("placeholder", casella->placeholderText());
        if (const auto *numero = qobject_cast<QSpinBox *>(c))
            aggiungi("unit", numero->prefix() + numero->suffix() + numero->specialValueText());
        if (const auto *numero = qobject_cast<QDoubleSpinBox *>(c))
            aggiungi("unit", numero->prefix() + numero->suffix() + numero->specialValueText());
    }
}

// The same with every tab of the window shown in turn.
void TestiDiOgniScheda(QWidget *finestra, Testi &testi)
{
    TestiVisibili(finestra, testi);
    // Selects each enabled tab of each visible tab widget in turn and walks the whole window
    // again. Texts outside the tabs are therefore recorded repeatedly, equally in both passes.
    for (QTabWidget *schede : finestra->findChildren<QTabWidget *>()) {
        for (int i = 0; i < schede->count(); ++i) {
            if (!schede->isVisible() || !schede->isTabEnabled(i))
                continue;
            schede->setCurrentIndex(i);
            TestiVisibili(finestra, testi);
        }
    }
}

// Collects the texts of the next modal window, then closes it.
void SuModale(Testi &testi, bool conferma = false)
{
    // Registers the handler before the caller opens the window. conferma chooses accept over
    // reject.
    SuFinestraModale([&testi, conferma](QWidget *modale) {
        TestiDiOgniScheda(modale, testi);
        auto *dialogo = qobject_cast<QDialog *>(modale);
        QVERIFY(dialogo);
        conferma ? dialogo->accept() : dialogo->reject();
    });
}

// Every Qt dialog the program shows, and the page set-up: the print dialog
// with its options, its properties and its message on a wrong page range,
// the print preview and the open-file dialog.
Testi TestiDeiDialoghi()
{
    Testi testi;
    TRiepilogoDati report;
    // Inside the print dialog, any button whose text contains ">>" is clicked first so its extra
    // options become visible before the walk.
    SuFinestraModale([&testi](QWidget *modale) {
        auto *dialogo = qobject_cast<QDialog *>(modale);
        QVERIFY(dialogo);
        for (QPushButton *pulsante : dialogo->findChild<QDialogButtonBox *>()->findChildren<QPushButton *>())
            if (pulsante->text().contains(QLatin1String(">>")))
                pulsante->click();
        TestiDiOgniScheda(dialogo, testi);
        // Registered before the properties click that opens that dialog.
        SuModale(testi);
        dialogo->findChild<QPushButton *>(QStringLiteral("properties"))->click();
        dialogo->findChild<QRadioButton *>(QStringLiteral("pagesRadioButton"))->setChecked(true);
        dialogo->findChild<QLineEdit *>(QStringLiteral("pagesLineEdit"))->setText(QStringLiteral("x"));
        // Setting the page range to "x" and accepting brings up the invalid-range message, which
        // this handler walks and confirms. The following reject then closes the print dialog.
        SuModale(testi, true);
        dialogo->accept();
        dialogo->reject();
    });
    // Opens the print dialog handled above.
    report.StampaConDialogo(nullptr);

    QPrinter stampante;
    // The page set-up dialog is shown without exec, so it can be walked directly and then
    // rejected.
    QPageSetupDialog impostazioni(&stampante);
    impostazioni.show();
    TestiDiOgniScheda(&impostazioni, testi);
    impostazioni.reject();

    // Registered before Anteprima opens the preview.
    SuModale(testi);
    report.Anteprima(nullptr);

    ImpostaSceltaFile(nullptr);
    SuModale(testi);
    // Opens the file selection dialog that the handler registered above walks.
    ScegliFile(nullptr, QStringLiteral("Selezionare il file da allegare:"), QStringLiteral("Tutti i file (*.*)"));
    return testi;
}

// Names and numbers stay as they are in Italian: page counts and zoom, paper,
// unit and banner names, paths, and the program's own titles and filter.
bool NomeONumero(const QString &dove, const QString &testo)
{
    QString resto = testo;
    // Sizes such as "210x297" are removed first. Text left with no Latin letter, such as "100%",
    // then counts as a number.
    resto.remove(QRegularExpression(QStringLiteral("\\d+x\\d+")));
    if (!resto.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
        return true;
    // Paths starting with '/' and the paper-size list items are kept as they are.
    if (testo.startsWith(QLatin1Char('/')) || dove.contains(QLatin1String("#pageSizeCombo")))
        return true;
    // Texts that read the same in both languages.
    static const QStringList nomi = {
        QStringLiteral("OK"),          QStringLiteral("mm"),          QStringLiteral("Pica (P̸)"),
        QStringLiteral("Cicero (CC)"), QStringLiteral("Didot (DD)"),  QStringLiteral("Standard"),
        QStringLiteral(" Anteprima di stampa"),
        QStringLiteral("Selezionare il file da allegare:"),           QStringLiteral("Tutti i file (*.*)"),
    };
    return nomi.contains(testo);
}

} // namespace

class TestDialoghiQt : public QObject
{
    Q_OBJECT

private slots:
    void testiInItaliano();
};

void TestDialoghiQt::testiInItaliano()
{
    // Without Qt's Italian translation file the test cannot pass, so it is skipped.
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_it.qm"))
        QSKIP("Qt's Italian translation (qt6-translations-l10n) is not installed");
    Ambiente amb;
    // This first pass runs before AvviaProgramma, so Qt shows its default English texts.
    const Testi inglese = TestiDeiDialoghi();
    // The walk reaches the texts Qt's Italian translation lacks.
    QStringList fonti;
    for (const auto &[dove, testo] : inglese)
        fonti << testo;
    // These texts must be reached by the walk, so the Italian check covers them.
    for (const char *testo : {"Pages", "Double Sided Printing", "Off", "Long side binding", "Short side binding",
                              "Advanced", "Invalid Pages Definition", "Next page", "Page Layout", "Look in:"})
        QVERIFY2(fonti.contains(QLatin1String(testo)), testo);

    AvviaProgramma();
    const Testi italiano = TestiDeiDialoghi();
    // The translation must not change which controls show text, so the counts and keys must agree
    // entry by entry.
    QCOMPARE(italiano.size(), inglese.size());
    QStringList inglesi;
    for (qsizetype i = 0; i < inglese.size(); ++i) {
        QCOMPARE(italiano[i].first, inglese[i].first);
        // A text that is unchanged after start and is not a name or a number is reported.
        if (italiano[i].second == inglese[i].second && !NomeONumero(inglese[i].first, inglese[i].second))
            inglesi << inglese[i].first + QStringLiteral(": ") + inglese[i].second;
    }
    // Duplicates come from walking the same window once per tab.
    inglesi.removeDuplicates();
    QVERIFY2(inglesi.isEmpty(), qPrintable(inglesi.join(QLatin1Char('\n'))));
}

QUARVEL_TEST_MAIN(TestDialoghiQt)
#include "tst_DialoghiQt.moc"

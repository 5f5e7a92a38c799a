/*
 * Runs a modal dialog that edits four texts kept in the product card's hidden labels.
 * ApriDatiPneumatici builds it on the card, LeggiScheda copies the labels into the boxes, Applica
 * writes the boxes back and closes, and Annulla closes with the labels untouched. Coppie pairs
 * each box with its label by object name, so both loops depend on those names.
 */
#include "products/DatiPneumatici.h"
#include "ui_DatiPneumatici.h"

#include "common/Caselle.h"
#include "common/Finestra.h"
#include "common/Formati.h"
#include "common/Testi.h"

#include <QLabel>
#include <QShowEvent>

#include <array>
#include <utility>

namespace {

// Each box and the card's hidden label that keeps its text.
constexpr std::array<std::pair<const char *, const char *>, 4> Coppie = {{
    {"txtConsumo", "memConsumo"},
    {"txtAderenza", "memAderenza"},
    {"txtRumore", "memRumore"},
    {"txtOnde", "memOnde"},
}};

// Passed to caselle for each of the four boxes.
constexpr int LunghezzaTesti = 30;

} // namespace

TfrmDatiPneumatici::TfrmDatiPneumatici(QWidget *scheda)
    : TfrmDialogo(scheda), ui(new Ui::TfrmDatiPneumatici), scheda(scheda), caselle(new TCaselle(this))
{
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    ImpostaFormatiProgramma();
    for (QLineEdit *casella : {ui->txtConsumo, ui->txtAderenza, ui->txtRumore, ui->txtOnde})
        caselle->Aggiungi(casella, LunghezzaTesti);
    caselle->ImpostaSuccessivo(ui->txtOnde, ui->btnApplica);
    connect(ui->btnApplica, &QPushButton::clicked, this, &TfrmDatiPneumatici::btnApplicaClick);
    connect(ui->btnAnnulla, &QPushButton::clicked, this, &TfrmDatiPneumatici::btnAnnullaClick);
    CentraSulProprietario();
}

TfrmDatiPneumatici::~TfrmDatiPneumatici()
{
    delete ui;
}

void TfrmDatiPneumatici::LeggiScheda()
{
    for (const auto &[casella, etichetta] : Coppie) {
        // A label the card lacks leaves its box as the dialog built it.
        if (const auto *testo = scheda->findChild<QLabel *>(QLatin1String(etichetta)))
            RiempiCasella(findChild<QLineEdit *>(QLatin1String(casella)), Trim(testo->text()));
    }
}

void TfrmDatiPneumatici::btnApplicaClick()
{
    for (const auto &[casella, etichetta] : Coppie) {
        // The texts are written back trimmed; a label the card lacks is skipped.
        if (auto *testo = scheda->findChild<QLabel *>(QLatin1String(etichetta)))
            testo->setText(Trim(findChild<QLineEdit *>(QLatin1String(casella))->text()));
    }
    accept();
}

void TfrmDatiPneumatici::btnAnnullaClick()
{
    reject();
}

void TfrmDatiPneumatici::showEvent(QShowEvent *event)
{
    TfrmDialogo::showEvent(event);
    // A spontaneous show, which comes from the window system, leaves the focus where it was; the
    // program's own show puts it on the first box.
    if (!event->spontaneous())
        ui->txtConsumo->setFocus();
}

void ApriDatiPneumatici(QWidget *scheda)
{
    // Lives on the stack: exec blocks until Applica or Annulla, and the dialog is destroyed on
    // return.
    TfrmDatiPneumatici finestra(scheda);
    finestra.LeggiScheda();
    finestra.exec();
}

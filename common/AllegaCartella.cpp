/*
 * Edits a card window's three attachment paths and their descriptions in a modal dialog.
 * ApriAllegaCartella creates the dialog as the card's child, stores the caller tag in lblMemory,
 * copies the card's six hidden labels into the boxes with CaricaDa, and runs it. Applica then
 * finds the card registered under that tag and copies the boxes back with ScriviIn. The three
 * slots share one set of helpers through the slot array, and each numbered handler passes its own
 * index to Sfoglia, AggiornaApri or Apri. The tag registry is a process-wide hash filled by
 * RegistraSchedaChiamante.
 */
#include "common/AllegaCartella.h"
#include "ui_AllegaCartella.h"

#include "common/Finestra.h"
#include "common/Immissione.h"
#include "common/OpenURL.h"
#include "common/SceltaFile.h"
#include "common/Testi.h"

#include <QHash>

namespace {

const QString TitoloScelta = QStringLiteral("Selezionare il file da allegare:");
// "*" and not "*.*": on Linux and macOS "*.*" hides the files without an extension.
const QString FiltroScelta = QStringLiteral("Tutti i file (*)");

// The field a card keeps each path and description in.
constexpr int CapacitaCampo = 250;

// Each card label and the window's box that carries its value.
struct Coppia {
    const char *etichetta;
    const char *casella;
};
// The same names serve on both sides: the label is looked up in the card and the box in this
// dialog, so the three file and three description values cross over in pairs.
constexpr Coppia Coppie[] = {
    {"lblFile01", "txtFile01"}, {"lblFile02", "txtFile02"}, {"lblFile03", "txtFile03"},
    {"lblDesc01", "txtDesc01"}, {"lblDesc02", "txtDesc02"}, {"lblDesc03", "txtDesc03"},
};

} // namespace

TfrmAllegaCartella::TfrmAllegaCartella(QWidget *parent)
    : TfrmDialogo(parent), ui(new Ui::TfrmAllegaCartella)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    // Index 0 to 2 stands for the widgets numbered 01 to 03, and the handler arrays below and the
    // numbered handlers keep that same order.
    slot = {{{ui->txtFile01, ui->btnApri01}, {ui->txtFile02, ui->btnApri02},
             {ui->txtFile03, ui->btnApri03}}};

    using T = TfrmAllegaCartella;
    const QPushButton *sfoglia[] = {ui->btnSfoglia01, ui->btnSfoglia02, ui->btnSfoglia03};
    const TImmagine *cancella[] = {ui->imgCancella01, ui->imgCancella02, ui->imgCancella03};
    void (T::*const gestoriSfoglia[])() = {&T::btnSfoglia01Click, &T::btnSfoglia02Click,
                                           &T::btnSfoglia03Click};
    void (T::*const gestoriCancella[])() = {&T::imgCancella01Click, &T::imgCancella02Click,
                                            &T::imgCancella03Click};
    void (T::*const gestoriCambio[])() = {&T::txtFile01Change, &T::txtFile02Change,
                                          &T::txtFile03Change};
    void (T::*const gestoriApri[])() = {&T::btnApri01Click, &T::btnApri02Click,
                                        &T::btnApri03Click};
    // The arrays are parallel to slot, so entry i of each one wires the widgets of a single slot
    // to that slot's handlers.
    for (size_t i = 0; i < slot.size(); ++i) {
        connect(sfoglia[i], &QPushButton::clicked, this, gestoriSfoglia[i]);
        connect(cancella[i], &TImmagine::clicked, this, gestoriCancella[i]);
        connect(slot[i].file, &QLineEdit::textChanged, this, gestoriCambio[i]);
        connect(slot[i].apri, &QPushButton::clicked, this, gestoriApri[i]);
    }
    // A description stops at what the card's field keeps.
    for (QLineEdit *descrizione : {ui->txtDesc01, ui->txtDesc02, ui->txtDesc03})
        ImponiRegola(descrizione, {TRegolaCasella::Tasti::Tutti, CapacitaCampo});
    connect(ui->btnApplica, &QPushButton::clicked, this, &T::btnApplicaClick);
    connect(ui->btnAnnulla, &QPushButton::clicked, this, &T::btnAnnullaClick);
}

TfrmAllegaCartella::~TfrmAllegaCartella()
{
    delete ui;
}

void TfrmAllegaCartella::CaricaDa(const QWidget *scheda)
{
    for (const Coppia &c : Coppie) {
        const auto *etichetta = scheda->findChild<QLabel *>(QLatin1String(c.etichetta));
        RiempiCasella(findChild<QLineEdit *>(QLatin1String(c.casella)),
                      etichetta ? Trim(etichetta->text()) : QString());
    }
}

void TfrmAllegaCartella::ScriviIn(QWidget *scheda) const
{
    for (const Coppia &c : Coppie) {
        if (auto *etichetta = scheda->findChild<QLabel *>(QLatin1String(c.etichetta)))
            etichetta->setText(Trim(findChild<QLineEdit *>(QLatin1String(c.casella))->text()));
    }
}

void TfrmAllegaCartella::Sfoglia(const Slot &s)
{
    try {
        // An empty result, as from a cancelled dialog, leaves the box as it was.
        const QString scelto = ScegliFile(this, TitoloScelta, FiltroScelta);
        if (!scelto.isEmpty())
            RiempiCasella(s.file, scelto);
    } catch (...) {
        // A dialog that fails leaves the slot empty, without a message.
        s.file->clear();
    }
}

void TfrmAllegaCartella::AggiornaApri(const Slot &s)
{
    // Runs on every textChanged, clear() included, so a blank or whitespace-only path such as "  "
    // disables its Apri button.
    s.apri->setEnabled(!Trim(s.file->text()).isEmpty());
}

void TfrmAllegaCartella::Apri(const Slot &s)
{
    TMisc::Open(Trim(s.file->text()));
}

void TfrmAllegaCartella::btnSfoglia01Click() { Sfoglia(slot[0]); }
void TfrmAllegaCartella::btnSfoglia02Click() { Sfoglia(slot[1]); }
void TfrmAllegaCartella::btnSfoglia03Click() { Sfoglia(slot[2]); }
void TfrmAllegaCartella::imgCancella01Click() { slot[0].file->clear(); }
void TfrmAllegaCartella::imgCancella02Click() { slot[1].file->clear(); }
void TfrmAllegaCartella::imgCancella03Click() { slot[2].file->clear(); }
void TfrmAllegaCartella::txtFile01Change() { AggiornaApri(slot[0]); }
void TfrmAllegaCartella::txtFile02Change() { AggiornaApri(slot[1]); }
void TfrmAllegaCartella::txtFile03Change() { AggiornaApri(slot[2]); }
void TfrmAllegaCartella::btnApri01Click() { Apri(slot[0]); }
void TfrmAllegaCartella::btnApri02Click() { Apri(slot[1]); }
void TfrmAllegaCartella::btnApri03Click() { Apri(slot[2]); }

void TfrmAllegaCartella::btnApplicaClick()
{
    // The values go to the card registered under the tag, not necessarily to the parent. With an
    // unknown tag, or a registered function that returns null, nothing is written and the dialog
    // still closes as accepted.
    if (QWidget *scheda = SchedaDelChiamante(Trim(ui->lblMemory->text())))
        ScriviIn(scheda);
    accept();
}

void TfrmAllegaCartella::btnAnnullaClick()
{
    reject();
}

namespace {
QHash<QString, std::function<QWidget *()>> &Chiamanti()
{
    // Built on the first call, so it exists before any registration reaches it.
    static QHash<QString, std::function<QWidget *()>> chiamanti;
    return chiamanti;
}
} // namespace

void RegistraSchedaChiamante(const QString &tag, std::function<QWidget *()> scheda)
{
    // QHash::insert replaces the function of a tag already present, so the last registration for a
    // tag wins.
    Chiamanti().insert(tag, std::move(scheda));
}

QWidget *SchedaDelChiamante(const QString &tag)
{
    const auto trovata = Chiamanti().constFind(tag);
    // The stored function runs on each lookup, so the result is whatever widget it returns when
    // Applica is pressed.
    return trovata == Chiamanti().constEnd() ? nullptr : (*trovata)();
}

void ApriAllegaCartella(QWidget *scheda, const QString &tag)
{
    // Lives on the stack: exec() blocks until Applica or Annulla closes it, and it is destroyed
    // when this function returns.
    TfrmAllegaCartella allega(scheda);
    allega.ui->lblMemory->setText(tag);
    allega.CaricaDa(scheda);
    allega.exec();
}

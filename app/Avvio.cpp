/*
 * The start menu window. Its constructor sets the program formats, builds the form, registers
 * itself with TfrmSezione as the menu and wires each picture and its button to one handler; the
 * destructor unregisters it. A section click shows that section's global window and hides the
 * menu, and the exit picture or the close box ends the program through TerminaProgramma.
 */
#include "app/Avvio.h"
#include "ui_Avvio.h"

#include "app/Applicazione.h"
#include "common/Guida.h"
#include "app/Splash.h"
#include "common/TestiGuida.h"
#include "common/Formati.h"
#include "common/OpenURL.h"
#include "common/Prodotto.h"
#include "common/Sezione.h"
#include "customers/Anagrafica.h"
#include "movements/MenuRiepilogo.h"
#include "movements/MenuRiepilogoCarico.h"
#include "movements/MenuRiepilogoScarico.h"
#include "products/Magazzino.h"
#include "suppliers/Fornitori.h"

#include <QCloseEvent>

TfrmAvvio *frmAvvio = nullptr;

TfrmAvvio::TfrmAvvio(QWidget *parent) : QWidget(parent), ui(new Ui::TfrmAvvio)
{
    // FormCreate: the program's date and number formats, before any window shows.
    ImpostaFormatiProgramma();
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    setWindowTitle(Prodotto::Titolo());
    setWindowState(Qt::WindowMaximized);
    TfrmSezione::ImpostaMenu(this);

    // Each section has a picture and a button that share a handler, e.g. imgClienti and btnClienti
    // both run imgClientiClick; help, about, exit and the site have one widget each.
    const std::pair<TImmagine *, void (TfrmAvvio::*)()> clic[] = {
        {ui->imgClienti, &TfrmAvvio::imgClientiClick},     {ui->btnClienti, &TfrmAvvio::imgClientiClick},
        {ui->imgFornitori, &TfrmAvvio::imgFornitoriClick}, {ui->btnFornitori, &TfrmAvvio::imgFornitoriClick},
        {ui->imgMagazzino, &TfrmAvvio::imgMagazzinoClick}, {ui->btnMagazzino, &TfrmAvvio::imgMagazzinoClick},
        {ui->imgRiepilogo, &TfrmAvvio::imgRiepilogoClick}, {ui->btnRiepilogo, &TfrmAvvio::imgRiepilogoClick},
        {ui->imgCarico, &TfrmAvvio::imgCaricoClick},       {ui->btnCarico, &TfrmAvvio::imgCaricoClick},
        {ui->imgScarico, &TfrmAvvio::imgScaricoClick},     {ui->btnScarico, &TfrmAvvio::imgScaricoClick},
        {ui->imgGuida, &TfrmAvvio::imgGuidaClick},         {ui->imgCopyright, &TfrmAvvio::imgCopyrightClick},
        {ui->imgEsci, &TfrmAvvio::imgEsciClick},           {ui->icoSito, &TfrmAvvio::icoSitoClick},
    };
    for (const auto &[immagine, gestore] : clic)
        connect(immagine, &TImmagine::clicked, this, gestore);
}

TfrmAvvio::~TfrmAvvio()
{
    // Pairs with ImpostaMenu(this) in the constructor.
    TfrmSezione::ImpostaMenu(nullptr);
    delete ui;
}

// The section windows must already exist; AvviaProgramma creates them before the login window
// shows.
void TfrmAvvio::MostraSezione(QWidget *sezione)
{
    sezione->show();
    hide();
}

void TfrmAvvio::imgClientiClick() { MostraSezione(frmAnagrafica); }
void TfrmAvvio::imgFornitoriClick() { MostraSezione(frmFornitori); }
void TfrmAvvio::imgMagazzinoClick() { MostraSezione(frmMagazzino); }
void TfrmAvvio::imgRiepilogoClick() { MostraSezione(frmMenuRiepilogo); }
void TfrmAvvio::imgCaricoClick() { MostraSezione(frmMenuRiepilogoCarico); }
void TfrmAvvio::imgScaricoClick() { MostraSezione(frmMenuRiepilogoScarico); }

void TfrmAvvio::imgGuidaClick()
{
    MostraGuida(this, TestiGuida::Avvio());
}

void TfrmAvvio::imgCopyrightClick()
{
    // Modal and on the stack, so it is destroyed as soon as exec returns.
    TfrmSplash splash(this);
    splash.exec();
}

void TfrmAvvio::imgEsciClick()
{
    TerminaProgramma();
}

void TfrmAvvio::icoSitoClick()
{
    TMisc::Open(Prodotto::SitoWeb);
}

void TfrmAvvio::closeEvent(QCloseEvent *event)
{
    // FormClose: the start menu's close box ends the program.
    event->accept();
    // When a test has set an ending action, the program keeps running and this window only closes.
    TerminaProgramma();
}

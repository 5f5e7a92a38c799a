/*
 * Runs the inventory query window: a product-type box, a Visualizza button that opens the
 * inventory modally over it, and exit and help images. The inventory reads its filter back from
 * this window's txtTipologia, so the box is cleared and focused on every showing.
 */
#include "movements/MenuRiepilogo.h"
#include "ui_MenuRiepilogo.h"

#include "common/Finestra.h"
#include "common/Formati.h"
#include "common/Guida.h"
#include "common/Immissione.h"
#include "movements/Riepilogo.h"

// Global pointer that starts null; nothing here assigns it.
TfrmMenuRiepilogo *frmMenuRiepilogo = nullptr;

TfrmMenuRiepilogo::TfrmMenuRiepilogo(QWidget *parent) : TfrmSezione(parent), ui(new Ui::TfrmMenuRiepilogo)
{
    // FormCreate
    ImpostaFormatiProgramma();
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    ImponiRegola(ui->txtTipologia, {});
    connect(ui->btnVisualizza, &QPushButton::pressed, this, &TfrmMenuRiepilogo::btnVisualizzaMouseDown);
    connect(ui->btnVisualizza, &QPushButton::clicked, this, &TfrmMenuRiepilogo::btnVisualizzaClick);
    connect(ui->imgEsci, &TImmagine::clicked, this, &TfrmMenuRiepilogo::imgEsciClick);
    connect(ui->imgGuida, &TImmagine::clicked, this, &TfrmMenuRiepilogo::imgGuidaClick);
}

TfrmMenuRiepilogo::~TfrmMenuRiepilogo()
{
    delete ui;
}

void TfrmMenuRiepilogo::FormShow()
{
    ui->txtTipologia->clear();
    ui->txtTipologia->setFocus();
}

void TfrmMenuRiepilogo::btnVisualizzaMouseDown()
{
    MostraAttesa(ui->lblAttendere);
}

void TfrmMenuRiepilogo::btnVisualizzaClick()
{
    // The scan runs inside the list window's show.
    MostraAttesa(ui->lblAttendere);
    // The inventory window lives on the stack, owned by this window, until exec returns.
    TfrmRiepilogo riepilogo(this);
    riepilogo.exec();
}

void TfrmMenuRiepilogo::imgEsciClick()
{
    close();
}

void TfrmMenuRiepilogo::imgGuidaClick()
{
    MostraGuida(this, TestiGuida::Inventario());
}

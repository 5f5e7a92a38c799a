#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The help of one window: a title and its paragraphs.
struct TestoGuida {
    QString titolo;
    QStringList paragrafi;

    // The paragraphs joined by CR LF CR LF, nothing before or after.
    QString Testo() const;
};

// The help texts of every window that has a help command, one function per
// window (or per group of windows that share one text). The user manual
// "Guida.pdf" is written from the same texts.
namespace TestiGuida {

TestoGuida Avvio();        // start menu
TestoGuida Magazzino();    // product card
TestoGuida Fornitori();    // supplier card
TestoGuida Anagrafica();   // customer card
TestoGuida Inventario();   // inventory query and inventory list
TestoGuida Movimenti();    // loadings list and unloadings list
TestoGuida EsportaMagazzino();
TestoGuida EsportaFornitori();
TestoGuida EsportaClienti();
TestoGuida EsportaCarico();
TestoGuida EsportaScarico();

// Every distinct text once, in the manual's order.
QList<TestoGuida> Tutti();

} // namespace TestiGuida

#pragma once

#include "common/Elenco.h"

#include <utility>

class QLabel;
class QLineEdit;
class QPushButton;

// The search windows: a criteria panel panAvvio with ten criteria boxes,
// "Chiudi" (btnAnnulla), "Cerca" (btnCerca) and the waiting label
// lblAttendere, replaced after the search by the results panel with the
// count lblTrovate. One search per window.
class TfrmRicerca : public TfrmElenco
{
    Q_OBJECT
public:
    explicit TfrmRicerca(QWidget *parent = nullptr);

    // The caller's tag, kept in the invisible label lblMemory.
    void ImpostaMemoria(const QString &tag);
    QString Memoria() const;

    void btnCercaMouseDown();
    void btnCercaClick();
    void btnAnnullaClick();

protected:
    // The criteria panel, for the member's form to be set up in.
    QWidget *PannelloCriteri() const { return panAvvio; }

    // A criteria box and the field it is matched against.
    using TCasellaCriterio = std::pair<QLineEdit *, int>;

    // Once the member's form is set up: the boxes in the order of their
    // Return chain, the archive and its line builder (also those of the
    // double-click), and the count text's opening words.
    void ImpostaRicerca(const QList<TCasellaCriterio> &criteri, const QString &nomeFile,
                        const TTracciato &tracciato, TCostruttoreRiga riga,
                        const QString &inizioConteggio);

    void FormShow() override;
    void FormClose() override;

private:
    QWidget *panAvvio;
    QLabel *lblTrovate;
    QLabel *lblMemory;
    QLabel *lblAttendere = nullptr;
    TCaselle *caselle;
    QList<TCasellaCriterio> criteri;
    QString nomeFile;
    const TTracciato *tracciato = nullptr;
    TCostruttoreRiga riga;
    QString inizioConteggio;
};

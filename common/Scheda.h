#pragma once

#include "common/Archivio.h"
#include "common/Caselle.h"
#include "common/Messaggi.h"
#include "common/Sezione.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

class QCheckBox;
class QLabel;
class QLineEdit;

// A card window: one record of an archive at a time. The family's commands
// (blank card, navigation, save by overwrite or append, duplicate, exit),
// the focus highlights and Return chain of its boxes, and its status line
// live here; a member describes its archive, boxes, hidden labels, defaults
// and messages once in Configura and adds only its own commands.
class TfrmScheda : public TfrmSezione
{
    Q_OBJECT
public:
    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdEsciClick();

protected:
    // A data-entry box and the record field it shows (an editable combo
    // box by its edit box). What the user puts in, whatever the way, is
    // limited to the field's capacity, or to a smaller lunghezza, and to the
    // characters of tasti; a text the program sets shows whole. uscita
    // rewrites the text when the user leaves the box, rilascio after each key
    // released in it and after any other edit by the user (TCaselle).
    struct TCasella {
        QLineEdit *casella;
        int campo;
        TCaselle::Tasti tasti = TCaselle::Tasti::Tutti;
        QString (*uscita)(const QString &) = nullptr;
        int lunghezza = 0;
        QString (*rilascio)(const QString &) = nullptr;
    };

    // An invisible label holding a field that no box shows.
    struct TEtichetta {
        QLabel *etichetta;
        int campo;
    };

    // A check box stored as one of two texts. Unticked on a blank card; a
    // stored text that is neither leaves it as it is.
    struct TSpunta {
        QCheckBox *spunta;
        int campo;
        QString si;
        QString no;
    };

    struct TDefinizione {
        QString archivio;
        const TTracciato *tracciato = nullptr;
        // The box kind of the archive access message.
        Messaggi::Tipo avvisoArchivio = Messaggi::Tipo::Avviso;
        // In the order of the Return chain; the first takes the focus of a
        // blank card and of a duplicate, and the chain wraps to it.
        QList<TCasella> caselle;
        QList<TEtichetta> etichette;
        QList<TSpunta> spunte;
        // Texts of a blank card other than empty.
        QList<std::pair<QLineEdit *, QString>> predefiniti;
        // Emptied by a duplicate (before the number).
        QList<QLabel *> svuotateDaDuplica;
        // The box the save requires, and its warning.
        QLineEdit *obbligatoria = nullptr;
        QString avvisoObbligatoria;
        QLabel *lblPosizione = nullptr;
        QLabel *panInfo = nullptr;
        // Commands and their status-line hints; controls that empty the line.
        QList<std::pair<QWidget *, QString>> suggerimenti;
        QList<QWidget *> sfondi;
    };

    explicit TfrmScheda(QWidget *parent = nullptr);

    // Once, when the form's controls exist. Connects the family's commands
    // found by their names (cmdNuovo, cmdSalva, ...).
    void Configura(TDefinizione definizione);

    // Blank card each time the window is shown.
    void FormShow() override;

    // What a member adds to a blank card (defaults computed each time),
    // before the focus moves to the first box.
    virtual void CompletaSchedaVuota() {}

    // Shows a record: each field into its box, hidden label or check box,
    // numero into lblPosizione; the focus, the highlights and the status line stay.
    void Mostra(const TScheda &scheda, qint64 numero);
    // The record as the card's controls hold it.
    void Compila(TScheda &scheda) const;

    // The save's checks, before anything else: false stops the save (the
    // check has told the user). By default the required box.
    virtual bool VerificaSalvataggio();
    // What a member does to its boxes before the record is built: false
    // stops the save (it has told the user).
    virtual bool PreparaSalvataggio() { return true; }

    // The archive access message in this card's box.
    void AvvisaArchivio(bool schedaDanneggiata = false) const;

private:
    std::optional<TArchivio> Apri() const;
    // Reads record n, shows it and closes the archive; the access message on failure.
    void MostraNumero(TArchivio &archivio, qint64 n);
    void ArchivioVuoto(TArchivio &archivio);
    QLineEdit *PrimaCasella() const;

    TDefinizione definizione;
    TCaselle *caselle = nullptr;
};

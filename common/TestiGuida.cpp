/*
 * Builds the help texts, each a TestoGuida holding a title and a list of paragraphs, as fresh
 * values on every call. The only shared piece is the NuovaScheda paragraph, used by both the
 * supplier and the customer text. The per-window functions return their paragraphs directly, and
 * the five export texts all come from one template, Esportazione, which fills in a title and a
 * content phrase. Avvio assembles the start text from the other texts' paragraph lists, taken by
 * position. Tutti calls each public function once, and Testo turns any text into one string for
 * display.
 */
#include "common/TestiGuida.h"

// Puts one blank line between paragraphs by joining them with CR LF twice, so the first paragraph
// starts the string and the last one ends it. An empty list gives an empty string, and a single
// paragraph comes back unchanged. For the 42 paragraphs of Avvio the result holds 41 separators.
QString TestoGuida::Testo() const
{
    return paragrafi.join(QStringLiteral("\r\n\r\n"));
}

namespace TestiGuida {

namespace {

// Shared by the customer card and the supplier card.
const QString NuovaScheda = QStringLiteral(
    "Per inserire una nuova scheda premi il pulsante Nuovo, compila i campi (alcuni sono "
    "obbligatori) e premi Salva. Per modificare una scheda già presente in archivio richiamala "
    "con il pulsante Trova oppure con le frecce di scorrimento, apporta le modifiche e premi di "
    "nuovo Salva.");

// Template for the five export texts: three paragraphs, of which only the first varies. contenuto
// is spliced between "scrive " and " in un foglio", and those already carry the spaces, so it must
// be a bare noun phrase. For customers, for example, the first paragraph reads "Il comando di
// esportazione scrive tutti i dati dei clienti presenti in archivio in un foglio di lavoro ...".
// titolo is passed through untouched.
TestoGuida Esportazione(const QString &titolo, const QString &contenuto)
{
    // The second and third paragraphs are the same in every export text, so a change to them here
    // reaches all five export texts at once.
    return {titolo,
            {QStringLiteral("Il comando di esportazione scrive ") + contenuto
                 + QStringLiteral(" in un foglio di lavoro in formato .XLS, che può essere aperto "
                                  "da qualsiasi programma per fogli di calcolo."),
             QStringLiteral("Nella finestra con la griglia dei dati fai clic sull'icona del "
                            "foglio di calcolo: il file viene creato immediatamente e, se "
                            "rispondi Sì alla domanda che segue, viene anche aperto."),
             QStringLiteral("Una volta aperto, puoi salvare il file in qualsiasi cartella e con "
                            "il nome che preferisci.")}};
}

} // namespace

// Text of the product card, fourteen paragraphs. Avvio keeps all of them except index 0, which it
// replaces with a reworded opener, so the section's opening paragraph must stay first. It has its
// own new-card paragraph instead of NuovaScheda; that version names the article code as the
// required field.
TestoGuida Magazzino()
{
    // Every title in this file ends with a period, as this one does.
    return {QStringLiteral("Magazzino Prodotti."),
            {
                QStringLiteral(
                    "La sezione Magazzino Prodotti ti permette di catalogare in modo dettagliato "
                    "tutti gli articoli del magazzino, di ottenere in ogni momento l'elenco dei "
                    "prodotti giunti alla soglia di sottoscorta, di aggiornare la giacenza di "
                    "ciascun articolo quando vuoi, di ritrovare rapidamente qualunque scheda con "
                    "la ricerca veloce e di esportare l'intero archivio in un foglio di calcolo."),
                QStringLiteral(
                    "Per catalogare un articolo compila una scheda con il codice articolo, la "
                    "tipologia, la marca e il modello, la descrizione, la collocazione in "
                    "magazzino, il nome del fornitore e il suo recapito preferenziale, la data di "
                    "acquisto, gli estremi del documento di acquisto, la modalità di ordine merce "
                    "e le note. Il nome del fornitore e il recapito preferenziale possono essere "
                    "importati dall'archivio Fornitori con la piccola icona posta alla fine del "
                    "campo Recapito preferenziale."),
                QStringLiteral(
                    "Il campo Giacenza indica quanti pezzi dell'articolo si trovano in magazzino. "
                    "Non puoi scriverci direttamente: per modificarlo usa sempre i pulsanti + e -, "
                    "che registrano ogni volta una scheda di carico o di scarico nell'archivio "
                    "annuale dei movimenti. In questo modo, operazione dopo operazione, si "
                    "costruisce la storia completa dei movimenti di ogni prodotto."),
                QStringLiteral(
                    "Aggiorna la giacenza per ultima, dopo aver compilato gli altri campi della "
                    "scheda: il codice articolo, la tipologia, la marca, il modello e il costo o "
                    "il prezzo passano infatti nella scheda del movimento. Dopo l'aggiornamento "
                    "puoi usare le note del movimento per indicare, ad esempio, il fornitore della "
                    "merce caricata o il cliente a cui hai venduto la merce scaricata."),
                QStringLiteral(
                    "Nel campo Avviso sottoscorta indica il numero di pezzi rimasti al quale "
                    "l'articolo va riordinato. Il pulsante Sottoscorta mostra in ogni momento "
                    "l'elenco dei materiali in esaurimento, cioè dei prodotti la cui giacenza è "
                    "pari o inferiore a questa soglia."),
                QStringLiteral(
                    "Il pulsante Calcola ricava il prezzo con IVA dal prezzo e dall'aliquota "
                    "indicata nel campo Perc. IVA; il pulsante Calcola valore moltiplica il costo "
                    "per la giacenza e scrive il risultato nel campo Valore; il pulsante Scorpora "
                    "esegue il calcolo inverso e ricava il prezzo senza IVA dal prezzo con IVA e "
                    "dall'aliquota."),
                QStringLiteral(
                    "Per inserire un nuovo articolo premi Nuovo, compila la scheda e premi Salva: "
                    "il codice articolo è obbligatorio. Per modificare una scheda già presente in "
                    "archivio richiamala con la ricerca oppure con le frecce di scorrimento "
                    "(scheda precedente, successiva, prima e ultima), apporta le modifiche e premi "
                    "di nuovo Salva."),
                QStringLiteral(
                    "Il pulsante Duplica è utile quando devi registrare un prodotto che ha molti "
                    "dati in comune con una scheda già archiviata: richiama la scheda, premi "
                    "Duplica, cambia soltanto i dati diversi e premi Salva per inserire la nuova "
                    "scheda in archivio."),
                QStringLiteral(
                    "Il campo Tipologia raggruppa gli articoli in famiglie: scrivi sempre la "
                    "stessa tipologia, con le stesse parole, in tutte le schede che devono "
                    "comparire in uno stesso inventario parziale."),
                QStringLiteral(
                    "Il campo Note è un valido aiuto per le ricerche: annota, ad esempio, che un "
                    "articolo è stato prenotato da un cliente, che presenta dei difetti o quali "
                    "prodotti possono sostituirlo."),
                QStringLiteral(
                    "Con il pulsante Trova puoi cercare le schede indicando anche solo una parte "
                    "delle parole che contengono, in uno o in più campi contemporaneamente; "
                    "l'elenco dei risultati può essere stampato."),
                QStringLiteral(
                    "Il pulsante di ricerca sul Web cerca su Internet informazioni sull'articolo "
                    "corrente, utilizzando la sua marca e il suo modello."),
                QStringLiteral(
                    "A ogni scheda puoi allegare fino a tre file, ad esempio una fotografia del "
                    "prodotto o la scansione del documento di acquisto, e aprirli in qualsiasi "
                    "momento con il programma predefinito."),
                QStringLiteral(
                    "Puoi stampare la scheda corrente, salvarla come file PDF ed esportare "
                    "l'intero archivio in un file per fogli di calcolo in formato .XLS, che può "
                    "essere aperto da qualsiasi programma di calcolo."),
            }};
}

// Text of the supplier card, nine paragraphs. Avvio takes indices 0 to 2 and 4 onwards and skips
// index 3, so NuovaScheda must stay at index 3. Inserting, removing or moving a paragraph before
// index 4 changes which paragraph the start text drops.
TestoGuida Fornitori()
{
    return {QStringLiteral("Archivio Fornitori."),
            {
                QStringLiteral(
                    "L'archivio Fornitori rende più rapida la compilazione delle schede prodotto, "
                    "nelle quali puoi importare i dati del fornitore, ed è anche una comoda rubrica "
                    "con l'indirizzo e-mail e con la verifica del codice fiscale, della partita "
                    "IVA, del numero della carta di credito e del codice IBAN."),
                QStringLiteral(
                    "Per ogni fornitore puoi registrare la denominazione della ditta, il titolare "
                    "o responsabile, l'indirizzo, le modalità di pagamento concordate, i numeri di "
                    "telefono di casa, dell'ufficio e del cellulare, il fax, l'indirizzo e-mail, "
                    "il recapito preferenziale, il codice fiscale, la partita IVA, il numero della "
                    "carta di credito con la sua scadenza e il codice IBAN."),
                QStringLiteral(
                    "Nei campi Articoli forniti, Offerte e sconti e Modalità di ordine merce "
                    "annota gli articoli che acquisti abitualmente dal fornitore, gli sconti che "
                    "ti pratica e il modo in cui effettuare gli ordini; il campo Note accoglie "
                    "ogni altra informazione utile."),
                NuovaScheda,
                QStringLiteral(
                    "Il pulsante Duplica ti permette di creare, per lo stesso fornitore, una "
                    "scheda per ciascun tipo di prodotto che acquisti da lui: quando compili una "
                    "scheda prodotto potrai così importare quella più adatta."),
                QStringLiteral(
                    "Nel campo Questioni in sospeso annota le questioni ancora aperte con il "
                    "fornitore e spunta la casella Da ricontattare: l'apposito pulsante mostra in "
                    "ogni momento l'elenco dei fornitori da ricontattare."),
                QStringLiteral(
                    "Con il pulsante Trova puoi cercare utilizzando uno o più filtri "
                    "contemporaneamente: ad esempio tutti i fornitori di un certo prodotto, oppure "
                    "quelli con questioni in sospeso che hanno una determinata parola nelle note."),
                QStringLiteral(
                    "A ogni scheda puoi allegare fino a tre file, ad esempio il listino prezzi del "
                    "fornitore."),
                QStringLiteral(
                    "Puoi stampare la scheda corrente, salvarla come file PDF ed esportare "
                    "l'intero archivio in un file per fogli di calcolo."),
            }};
}

// Text of the customer card, seven paragraphs, all of which Avvio includes whole. Its NuovaScheda
// sits at index 4, and that is the one copy of the shared paragraph the start text keeps.
TestoGuida Anagrafica()
{
    return {QStringLiteral("Anagrafica Clienti."),
            {
                QStringLiteral(
                    "L'archivio Anagrafica Clienti è una rubrica completa dei tuoi clienti, con "
                    "l'indirizzo e-mail e con la verifica del codice fiscale, della partita IVA, "
                    "del numero della carta di credito e del codice IBAN."),
                QStringLiteral(
                    "Per ogni cliente puoi registrare il codice cliente, la categoria, "
                    "l'indirizzo, la zona di appartenenza, i numeri di telefono di casa, "
                    "dell'ufficio e del cellulare, il fax, l'indirizzo e-mail, il recapito "
                    "preferenziale, il codice fiscale, la partita IVA, il documento di identità, "
                    "il numero della carta di credito con la sua scadenza, il codice IBAN, i "
                    "prodotti e servizi di interesse, la modalità di pagamento e le note."),
                QStringLiteral(
                    "Per un acquisto rateale indica la data della prossima scadenza, così da "
                    "ricordare per tempo la rata al cliente, insieme all'importo totale, "
                    "all'importo della rata, al frazionamento, alla data di decorrenza e ai giorni "
                    "di preavviso. L'apposito pulsante mostra l'elenco dei clienti con rate in "
                    "scadenza o già scadute, che puoi anche stampare."),
                QStringLiteral(
                    "Per ogni scheda puoi creare una cartella documenti, nella quale conservare un "
                    "numero qualsiasi di documenti del cliente, e allegare inoltre fino a tre "
                    "file, ciascuno con la sua descrizione."),
                NuovaScheda,
                QStringLiteral(
                    "I pulsanti di verifica controllano il codice fiscale, il numero della carta "
                    "di credito, il codice IBAN e la partita IVA; per una partita IVA valida viene "
                    "indicato anche l'ufficio provinciale che l'ha rilasciata. Il pulsante accanto "
                    "all'indirizzo e-mail avvia il programma di posta elettronica con l'indirizzo "
                    "del cliente già compilato."),
                QStringLiteral(
                    "Il pulsante Trova esegue ricerche anche su parti di parole, con uno o più "
                    "filtri contemporaneamente, e i risultati possono essere stampati. Puoi "
                    "inoltre esportare l'intero archivio in un foglio di calcolo e stampare la "
                    "scheda corrente."),
            }};
}

// Text shared by the inventory query and the inventory list, four paragraphs; Avvio reuses all
// four, in this order, right after the movement paragraphs.
TestoGuida Inventario()
{
    return {QStringLiteral("Inventario Merce."),
            {
                QStringLiteral(
                    "Per visualizzare l'inventario fai clic sul riquadro Inventario Merce del "
                    "menu principale, scrivi nella finestra successiva la tipologia di prodotti "
                    "che ti interessa e premi Visualizza. Se non indichi alcuna tipologia, "
                    "l'inventario comprende tutti i prodotti in magazzino."),
                QStringLiteral(
                    "L'elenco dell'inventario mostra per ogni prodotto il codice articolo, la "
                    "marca e il modello, il costo, la giacenza e il valore, cioè il costo "
                    "moltiplicato per la giacenza; in fondo all'elenco compare il valore totale "
                    "della merce in magazzino."),
                QStringLiteral(
                    "Il campo Tipologia della scheda prodotto raggruppa gli articoli in inventari "
                    "parziali: tutte le schede con la stessa tipologia compaiono nello stesso "
                    "inventario."),
                QStringLiteral(
                    "Il pulsante Stampa inventario stampa l'elenco insieme al valore totale della "
                    "merce."),
            }};
}

// Text shared by the loadings and unloadings summaries, three paragraphs; Avvio reuses all three
// right after the product paragraphs.
TestoGuida Movimenti()
{
    return {QStringLiteral("Riepilogo Movimenti."),
            {
                QStringLiteral(
                    "I riepiloghi dei movimenti si aprono dai riquadri Riepilogo Carico e "
                    "Riepilogo Scarico del menu principale: indica un periodo compreso in un unico "
                    "anno solare e premi il pulsante Visualizza Riepilogo. Per vedere soltanto i "
                    "movimenti di un prodotto, indica anche il suo codice articolo."),
                QStringLiteral(
                    "Per ogni movimento l'elenco mostra la data, il codice articolo, la tipologia, "
                    "la marca e il modello, il numero di pezzi caricati o scaricati e il costo o "
                    "il prezzo unitario; l'elenco può essere stampato e in fondo riporta il numero "
                    "dei movimenti."),
                QStringLiteral(
                    "L'icona del foglio di calcolo esporta l'archivio dei movimenti di carico o di "
                    "scarico dell'anno in un file in formato .XLS."),
            }};
}

// The export texts differ only in title and content phrase; this one names products and services
// together.
TestoGuida EsportaMagazzino()
{
    return Esportazione(
        QStringLiteral("Esportazione archivio prodotti e servizi in Microsoft Excel."),
        QStringLiteral("tutte le schede dei prodotti e dei servizi presenti in archivio"));
}

// Supplier archive export, built with the same template, so only its title and first paragraph set
// it apart.
TestoGuida EsportaFornitori()
{
    return Esportazione(QStringLiteral("Esportazione archivio Fornitori in Microsoft Excel."),
                        QStringLiteral("tutti i dati dei fornitori presenti in archivio"));
}

// Customer archive export, built with the same template; its content phrase mirrors the supplier
// one.
TestoGuida EsportaClienti()
{
    return Esportazione(QStringLiteral("Esportazione archivio Clienti in Microsoft Excel."),
                        QStringLiteral("tutti i dati dei clienti presenti in archivio"));
}

// Loadings register export; the phrase names the register as a whole instead of listing its data.
TestoGuida EsportaCarico()
{
    return Esportazione(
        QStringLiteral("Esportazione archivio movimenti di carico merce in Microsoft Excel."),
        QStringLiteral("l'intero registro dei movimenti di carico"));
}

// Unloadings register export, identical to the loadings text apart from the word scarico in the
// title and the phrase.
TestoGuida EsportaScarico()
{
    return Esportazione(
        QStringLiteral("Esportazione archivio movimenti di scarico merce in Microsoft Excel."),
        QStringLiteral("l'intero registro dei movimenti di scarico"));
}

// Start text, assembled from an opening paragraph, a reworded product-section opener, the other
// texts' paragraph lists taken by position, and five closing paragraphs. Count: 1 + 1 + 13
// (product text without its first paragraph) + 3 (movements) + 4 (inventory) + 7 (customers) + 8
// (suppliers without NuovaScheda) + 5 = 42 paragraphs. Edits to those texts show up here
// automatically, but the index-based slices depend on their order.
TestoGuida Avvio()
{
    // Each call rebuilds the whole product and supplier texts just to read their paragraph lists,
    // so a call to Tutti builds both of them twice.
    const QStringList prodotti = Magazzino().paragrafi;
    const QStringList fornitori = Fornitori().paragrafi;
    QStringList p;
    p << QStringLiteral(
        "Quarvel 2.0 gestisce i movimenti della merce in entrata e in uscita dal magazzino: "
        "tiene un catalogo dettagliato dei prodotti, l'archivio dei clienti e quello dei "
        "fornitori, la storia dei carichi e degli scarichi di ogni articolo, l'elenco della "
        "merce in esaurimento e l'inventario parziale o totale, con il valore complessivo della "
        "merce in giacenza.");
    // This paragraph stands in for the product text's own opening paragraph, which the mid(1)
    // below leaves out.
    p << QStringLiteral(
        "Il cuore del programma è la sezione Magazzino Prodotti, nella quale puoi catalogare in "
        "modo dettagliato tutti gli articoli, ottenere in ogni momento l'elenco dei prodotti "
        "giunti alla soglia di sottoscorta, aggiornare la giacenza quando vuoi, ritrovare "
        "rapidamente qualunque scheda con la ricerca veloce ed esportare l'intero archivio in un "
        "foglio di calcolo.");
    // mid(1) takes every paragraph from index 1 to the end, 13 of the product text's 14.
    p << prodotti.mid(1);
    // The movement and inventory texts go in whole, in that order, ahead of the customer text.
    p << Movimenti().paragrafi;
    p << Inventario().paragrafi;
    // The customer text brings NuovaScheda with it at its index 4, and this stays the only copy in
    // the start text.
    p << Anagrafica().paragrafi;
    // mid(0, 3) takes indices 0, 1 and 2, and mid(4) resumes at index 4. Index 3, the NuovaScheda
    // paragraph already added with the customer text, is therefore not repeated. QList::mid on a
    // shorter list returns fewer items or none instead of failing, so a shortened supplier text
    // would silently lose paragraphs here.
    p << fornitori.mid(0, 3);
    p << fornitori.mid(4);
    // The closing paragraphs cover the program as a whole and appear in no window's own text.
    p << QStringLiteral(
        "Ogni sezione del programma esporta i propri dati in formato foglio di calcolo: per "
        "aprirli va bene qualsiasi programma in grado di leggere i file .XLS.");
    p << QStringLiteral(
        "Il programma è protetto da una password, che deve essere lunga almeno otto caratteri e "
        "che l'utente autorizzato può cambiare in qualsiasi momento con il pulsante Cambia "
        "Password della finestra di accesso. Per il primo accesso dopo ogni installazione la "
        "parola chiave è \"vorticelampone\", da digitare senza le virgolette.");
    p << QStringLiteral(
        "Puoi usare il programma anche in una rete locale, per condividere gli archivi tra più "
        "postazioni di lavoro: basta che la cartella del programma si trovi in una posizione "
        "condivisa, raggiungibile da ogni postazione.");
    p << QStringLiteral(
        "Puoi anche avviare il programma da una chiavetta USB, semplicemente copiandovi la "
        "cartella del programma; copiare la cartella è inoltre il modo più rapido per fare una "
        "copia di sicurezza di tutti gli archivi.");
    p << QStringLiteral(
        "Con Quarvel 2.0 tieni sotto controllo ogni movimento della merce acquistata o venduta, "
        "e bastano pochi minuti per imparare a usarlo.");
    return {QStringLiteral("Uno sguardo a Quarvel 2.0."), p};
}

// Eleven texts, each public function called once: the start text first, then the product, supplier
// and customer cards, the two shared list texts and the five exports. Every call rebuilds all of
// them from scratch.
QList<TestoGuida> Tutti()
{
    return {Avvio(),          Magazzino(),        Fornitori(),      Anagrafica(),
            Inventario(),     Movimenti(),        EsportaMagazzino(), EsportaFornitori(),
            EsportaClienti(), EsportaCarico(),    EsportaScarico()};
}

} // namespace TestiGuida

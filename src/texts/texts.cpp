/*
 * Holds every text the game shows, each as an English and Croatian pair in one table whose
 * position is the Text enumerator's value, and fills their {name} placeholders. Tr picks one side
 * of a pair by language. Format and FormatMarked hand their arguments to Fill, which copies the
 * chosen text and replaces each placeholder that has an argument of the same name. FormatMarked
 * also records where one chosen placeholder's value landed in the result. Reason::In builds its
 * arguments from its own values and from inner texts in the same language before filling.
 */
#include "texts/texts.h"

#include <array>
#include <span>

namespace zi {
namespace {

// In the order of the enum; the static_assert below keeps the two in step.
constexpr std::array kTexts = {
    TextPair{"New Game", "Nova igra"},
    TextPair{"Help", "Pomoć"},
    TextPair{"Roll the dices", "Baci kockice"},
    TextPair{"Next", "Dalje"},
    TextPair{" Roll the dices to start a game!", " Bacite kockice za početak igranja!"},
    TextPair{"2 players", "2 igrača"},
    TextPair{"3 players", "3 igrača"},
    TextPair{"4 players", "4 igrača"},
    TextPair{"Classic rules", "Klasična pravila"},
    TextPair{"Player's menu", "Igračev meni"},
    TextPair{"Total capital", "Ukupni kapital"},
    TextPair{"In jail", "U zatvoru"},
    TextPair{" Cash", " Gotovina"},
    TextPair{" Debt", " Dug"},
    TextPair{"Choose the business:", "Izaberite posao:"},
    TextPair{"On the property", "Na terenu"},
    TextPair{"Buy property", "Kupi teren"},
    TextPair{"Buy a building from the bank", "Kupnja objekta od banke"},
    TextPair{"Sell a building to the bank", "Prodaja objekta banci"},
    TextPair{"Mortgage", "Hipoteka"},
    TextPair{"Bankrupt", "Bankrot"},
    TextPair{"Exit from the jail", "Izlazak iz zatvora"},
    TextPair{"Unmortgage", "Skini hipoteku"},
    TextPair{"Rent for a current or water 20, for both 100!",
             "Renta za struju ili vodu 20, a za oboje 100!"},
    TextPair{" Facility", " Sredstvo"},
    TextPair{"Rents", "Rente"},
    TextPair{"Depend on the facilities:", "Ovise o broju sredstava:"},
    TextPair{" for 1", " za 1"},
    TextPair{" for 2", " za 2"},
    TextPair{" for 3", " za 3"},
    TextPair{" for 4", " za 4"},
    TextPair{"Rents in a country:", "Rente u državi:"},
    TextPair{" Property", " Teren"},
    TextPair{" Group", " Grupa"},
    TextPair{" 1 house", " 1 kuća"},
    TextPair{" 2 houses", " 2 kuće"},
    TextPair{" 3 houses", " 3 kuće"},
    TextPair{" 4 houses", " 4 kuće"},
    TextPair{" Hotel", " Hotel"},
    TextPair{"Cost in a country:", "Kupnja u državi:"},
    TextPair{" Property", " Teren"},
    TextPair{" House", " Kuća"},
    TextPair{" Hotel", " Hotel"},
    TextPair{"   Zembaron INT is a freeware dice game on a board designed for at least 1024x768 "
             "resolution. Assumption is that you know the classic Zembaron rules. The aim is to "
             "collect lots of money and estates and bringing other players to bankruptcy. You can "
             "choose between English or Croatian language.",
             "   Zembaron INT je besplatna igra s kockicama na ploči dizajnirana za rezoluciju "
             "1024x768 ili veću. Pretpostavka je da znate pravila klasičnog Zembarona. Cilj je "
             "skupiti što više novaca i nekretnina i dovesti druge igrače do bankrota. Možete "
             "izabrati između engleskog ili hrvatskog jezika."},
    TextPair{"   Play Zembaron INT with its own or classic rules. In classic Zembaron you must own "
             "all the properties in a color to buy buildings (houses and hotels). Zembaron INT "
             "rules are more dynamic and flexible, and the difference is that all the properties "
             "in a color must be owned by any of players to buy buildings. You can also sell, "
             "trade, mortgage and unmortgage, and you'll collect rent from anyone that lands on "
             "your property.",
             "   Igrajte Zembaron INT sa njegovim vlastitim ili klasičnim pravilima. U klasičnom "
             "Zembaronu morate posjedovati sve terene iste boje da gradite objekte (kuće ili "
             "hotele). Pravila Zembaron INT su dinamičnija i fleksibilnija, i razlika je u tome "
             "što svi tereni iste boje moraju biti kupljeni od bilo kojih igrača da gradite "
             "objekte. Također možete prodavati, trgovati, stavljati i skidati hipoteku, te "
             "uzimati rentu od bilo koga tko se nađe na Vašem terenu."},
    TextPair{"   All the jobs you can do from the player's menu, which you can open by clicking on "
             "player's icon. For example, if you are stopped in USA, open the player's menu, then "
             "click on American flag and choose to buy property.",
             "   Sve poslove možete obaviti iz igračevog menija, kojeg otvarate klikom na igračevu "
             "ikonicu. Na primjer, ako se zaustavite u SAD-u, otvorite svoj meni, zatim klikinite "
             "na američku zastavu i izaberite kupnju terena."},
    TextPair{" If you want to buy other player's property, open your menu, than click on country's "
             "flag in which you want to buy property and input property value in a textbox. Two "
             "players can exchange two properties by buying for 0 money.",
             " Ako želite kupiti teren drugog igrača otvorite svoj meni, te zatim klikinite na "
             "zastavu države u kojoj želite kupiti teren i dogovorenu cijenu upišite u bijelu "
             "kućicu. Dva igrača mogu međusobno zamijeniti terene kupnjom za 0 novaca."},
    TextPair{"You can't play Zembaron INT against the computer or over the network.",
             "Ne možete igrati Zembaron INT protiv računala ili preko mreže."},
    TextPair{"Player ", "Igrač "},
    TextPair{"Zembaron INT HomePage", "Zembaron INT HomePage"},
    TextPair{"Game menu", "Izbornik igre"},
    TextPair{"Undo", "Poništi"},
    TextPair{"Redo", "Vrati poništeno"},
    TextPair{"Save a copy…", "Spremi kopiju…"},
    TextPair{"Open…", "Otvori…"},
    TextPair{"Quit", "Izlaz"},
    TextPair{"Zembaron INT games (*.zembaron)", "Igre Zembaron INT (*.zembaron)"},
    TextPair{"Save a copy of the game", "Spremanje kopije igre"},
    TextPair{"Open a game", "Otvaranje igre"},
    TextPair{"The copy could not be saved:\n{reason}", "Kopija nije spremljena:\n{reason}"},
    TextPair{"The game could not be opened:\n{reason}\n\nThe game in play goes on.",
             "Igra nije otvorena:\n{reason}\n\nTrenutna igra se nastavlja."},
    TextPair{"The game could not be opened:\n{file}, line {line}: {reason}\n\nThe game in play goes on.",
             "Igra nije otvorena:\n{file}, redak {line}: {reason}\n\nTrenutna igra se nastavlja."},
    // The file dialogs' saved-game type.
    TextPair{"Zembaron INT game", "Igra Zembaron INT"},
    TextPair{" Pay debts!", " Prethodno netko od igrača mora vratiti dug!"},
    TextPair{" You've passed the 'Go' and have got 200 from the bank.",
             " Za prolazak kroz 'Naprijed' dobivate 200 od banke."},
    TextPair{" Go to jail! A player threw 3 times the same dices!",
             " U zatvor! Igrač je 3 puta za redom bacio duple kocke!"},
    TextPair{" Player {name} has to go out from the jail!",
             " Igrač {name} prvo mora izaći iz zatvora!"},
    TextPair{" A policeman put a player in a jail.", " Igrača je policajac poslao u zatvor."},
    TextPair{" Pay 200 for the property tax.", " Plaćate porez na imovinu u iznosu 200."},
    TextPair{" Pay 100 for a luxury tax.", " Plaćate porez na luksuz u iznosu 100."},
    TextPair{" Pay a rent of{rent} to the player {name}.", " Plaćate rentu od{rent} igraču {name}."},
    TextPair{" Player {name} has charged{rent} for{n} facilities.",
             " Igrač {name} naplaćuje{rent} za{n} sredstva."},
    TextPair{" Pay{rent} for the water and/or electricity to the player {name}.",
             " Plaćate{rent} vodu i/ili struju igraču {name}."},
    TextPair{" You've got 50 from your bank.",
             " Dobili ste od banke kamatu od 50 na Vaš tekući račun."},
    TextPair{" You have to pay for the highway, for each house 25, for each hotel 100.",
             " Plaćate poboljšanje puteva, za svaku Vašu kuću 25, a za hotel 100."},
    TextPair{" Pay 50 for your assurance.", " Za Vaše osiguranje plaćate 50."},
    TextPair{" The bill from the restaurant is 10.", " U restoranu ste napravili račun od 10."},
    TextPair{" You've got the second prize, 10 in the car race.",
             " Dobili ste drugu nagradu u iznosu 10 na natjecanju u automobilizmu."},
    TextPair{" Go back to Haiti.", " Vraćate se u Haiti."},
    TextPair{" Go to the 'Go'.", " Odlazite do 'Naprijed'."},
    TextPair{" You've got 100 from a heritage of your cousin.",
             " Dobili ste 100 kao nasljedstvo od daljnjeg rođaka."},
    TextPair{" You've got the license for free exit from the jail.",
             " Dobili ste dozvolu sa besplatan izlazak iz zatvora."},
    TextPair{" You've payed 50 for a doctor.", " Plaćate liječniku 50."},
    TextPair{" Go directly to jail.", " Idete izravno u zatvor."},
    TextPair{" You've sold your shares for a 50.", " Prodali ste dionice i zaradili 50."},
    TextPair{" You've lost 30 in a casino.", " U kockarnici ste izgubili iznos 30."},
    TextPair{" You've won 100 in a lottery.", " Dobili ste premiju na lutriji od 100."},
    TextPair{" Penalty: 15 for a driving without a license.", " Kazna od 15 zbog vožnje bez dozvole."},
    TextPair{" You've spent 20 in the discotheque.", " Potrošili ste 20 u diskoteci."},
    TextPair{" Go three steps backward.", " Trebate učiniti tri koraka unatrag."},
    TextPair{" You've won 100 in a lottery.", " Zgoditak na lotu od 100."},
    TextPair{" Profit of 150 from your shares.", " Zarada od Vaših dionica od 150."},
    TextPair{" Go to the airport.", " Idete do zračne luke."},
    TextPair{" Wedding in a family. Costs 15.", " Vjenčanje u obitelji. Troškovi 15."},
    TextPair{" Go to Germany.", " Idete u Njemačku."},
    TextPair{" Go to USA.", " Idete u SAD."},
    TextPair{" Go to Denmark.", " Idete u Dansku."},
    TextPair{"A new game is being set up.", "Priprema se nova igra."},
    TextPair{"The game begins: {n} players, the game's own rules.",
             "Igra počinje: {n} igrača, vlastita pravila igre."},
    TextPair{"The game begins: {n} players, classic rules.", "Igra počinje: {n} igrača, klasična pravila."},
    TextPair{"Turn {turn}: {name}", "Potez {turn}: {name}"},
    TextPair{"{name} rolls {a} and {b}.", "{name} baca kockice: {a} i {b}."},
    TextPair{"{name} rolls a double: {a} and {b}.", "{name} baca duple kockice: {a} i {b}."},
    TextPair{"{name} stays in jail.", "{name} ostaje u zatvoru."},
    TextPair{"{name} moves from {from} to {square}.", "{name} ide s polja {from} na polje {square}."},
    TextPair{"{name} goes back from {from} to {square}.", "{name} se vraća s polja {from} na polje {square}."},
    TextPair{"{name} collects {amount} at GO.", "{name} na polju Naprijed dobiva {amount} od banke."},
    TextPair{"{square} is for sale for {amount}.", "Teren {square} je na prodaju za {amount}."},
    TextPair{"{square} of {other} is mortgaged: no rent.",
             "Teren {square} (vlasnik: {other}) je pod hipotekom: renta se ne plaća."},
    TextPair{"{name} pays {other} a rent of {amount} for {square}.",
             "{name} plaća rentu od {amount} igraču {other} za teren {square}."},
    TextPair{"{name} cannot pay {other} a rent of {amount} for {square} and owes it.",
             "{name} ne može platiti rentu od {amount} igraču {other} za teren {square}, pa se iznos bilježi kao dug."},
    TextPair{"{name} pays a tax of {amount} ({square}).", "{name} plaća porez od {amount} ({square})."},
    TextPair{"{name} cannot pay a tax of {amount} ({square}) and owes it to the bank.",
             "{name} ne može platiti porez od {amount} ({square}), pa se iznos bilježi kao dug banci."},
    TextPair{"{name} draws a card: \u201c{card}\u201d", "{name} vuče karticu: \u201e{card}\u201c"},
    TextPair{"{name} pays {amount} to the bank.", "{name} plaća banci {amount}."},
    TextPair{"{name} cannot pay {amount} and owes it to the bank.",
             "{name} ne može platiti {amount}, pa se iznos bilježi kao dug banci."},
    TextPair{"{name} collects {amount} from the bank.", "{name} dobiva {amount} od banke."},
    TextPair{"{name} keeps the card for leaving jail free.",
             "{name} čuva dozvolu za besplatan izlazak iz zatvora."},
    TextPair{"A policeman sends {name} to jail.", "Policajac šalje igrača {name} u zatvor."},
    TextPair{"Three doubles in a row: {name} goes to jail.",
             "Tri puta za redom duple kockice: {name} ide u zatvor."},
    TextPair{"{name} goes to jail.", "{name} ide u zatvor."},
    TextPair{"{name} leaves jail with a double.", "{name} izlazi iz zatvora s duplim kockicama."},
    TextPair{"{name} pays {amount} and leaves jail.", "{name} plaća {amount} i izlazi iz zatvora."},
    TextPair{"{name} leaves jail free with the card.", "{name} izlazi iz zatvora s dozvolom za besplatan izlazak."},
    TextPair{"{name} buys {square} from the bank for {amount}.",
             "{name} kupuje teren {square} od banke za {amount}."},
    TextPair{"{name} buys {square} from {other} for {amount}.",
             "{name} kupuje teren {square} od igrača {other} za {amount}."},
    TextPair{"{name} has too little cash to pay {amount} for {square}.",
             "{name} nema dovoljno gotovine da plati {amount} za teren {square}."},
    TextPair{"{name} pays {amount} to lift the mortgage on {square}.",
             "{name} plaća {amount} i skida hipoteku s terena {square}."},
    TextPair{"{name} builds house {n} on {square} for {amount}.",
             "{name} gradi {n}. kuću na terenu {square} za {amount}."},
    TextPair{"{name} builds a hotel on {square} for {amount}.", "{name} gradi hotel na terenu {square} za {amount}."},
    TextPair{"{name} sells a house on {square} to the bank for {amount}.",
             "{name} prodaje banci kuću na terenu {square} za {amount}."},
    TextPair{"{name} sells the hotel on {square} to the bank for {amount}.",
             "{name} prodaje banci hotel na terenu {square} za {amount}."},
    TextPair{"{name} mortgages {square} for {amount}.",
             "{name} stavlja hipoteku na teren {square} i dobiva {amount}."},
    TextPair{"{name} pays {other} a debt of {amount}.", "{name} vraća dug od {amount} igraču {other}."},
    TextPair{"{name} pays the bank a debt of {amount}.", "{name} vraća dug od {amount} banci."},
    TextPair{"{name} still owes {other} {amount}: debts come first.",
             "{name} još duguje {amount} igraču {other}: najprije se vraćaju dugovi."},
    TextPair{"{name} still owes the bank {amount}: debts come first.",
             "{name} još duguje {amount} banci: najprije se vraćaju dugovi."},
    TextPair{"{name} goes bankrupt.", "{name} bankrotira."},
    TextPair{"{name} goes bankrupt; properties back to the bank: {n}.",
             "{name} bankrotira; tereni vraćeni banci: {n}."},
    TextPair{"The bank pays {other} the {amount} that {name} owed.",
             "Banka isplaćuje igraču {other} dug igrača {name} od {amount}."},
    TextPair{"The {amount} that {name} owed the bank lapses.",
             "Dug igrača {name} od {amount} prema banci se otpisuje."},
    TextPair{"The {amount} that {name} owed {other} lapses.",
             "Dug igrača {name} od {amount} prema igraču {other} se otpisuje."},
    TextPair{"Capital: {list}", "Kapital: {list}"},
    TextPair{"{name} wins the game!", "Pobjednik igre: {name}!"},
    TextPair{"GO", "Naprijed"},
    TextPair{"Card", "Kartica"},
    TextPair{"Property tax", "Porez na imovinu"},
    TextPair{"Luxury tax", "Porez na luksuz"},
    TextPair{"Jail", "Zatvor"},
    TextPair{"Free parking", "Besplatni parking"},
    TextPair{"Policeman", "Policajac"},
    TextPair{"Game log", "Dnevnik igre"},
    TextPair{"Events", "Događaji"},
    TextPair{"Capital", "Kapital"},
    TextPair{"Copy", "Kopiraj"},
    TextPair{"Turn", "Potez"},
    TextPair{"Capital", "Kapital"},
    TextPair{"Game log", "Dnevnik igre"},
    TextPair{"Standings", "Poredak"},
    TextPair{"Place", "Mjesto"},
    TextPair{"Player", "Igrač"},
    TextPair{"Capital", "Kapital"},
    TextPair{"Out", "Izvan igre"},
    TextPair{"bankrupt in turn {turn}", "bankrot u potezu {turn}"},
    TextPair{"On turn", "Na potezu"},
    TextPair{"Owes {amount} to {other}", "Duguje {amount} igraču {other}"},
    TextPair{"Owes {amount} to the bank", "Duguje {amount} banci"},
    TextPair{"Bankrupt: out of the game", "Bankrot: izvan igre"},
    TextPair{"Keys", "Tipke"},
    TextPair{"Roll the dices or Next", "Baci kockice ili Dalje"},
    TextPair{"A player's menu", "Igračev meni"},
    TextPair{"Close the menu or the help", "Zatvori meni ili pomoć"},
    TextPair{"Help", "Pomoć"},
    TextPair{"Owes {amount}", "Duguje {amount}"},
    TextPair{"Space", "Razmak"},
    TextPair{"Window size", "Veličina prozora"},
    TextPair{"{percent} %", "{percent} %"},
    TextPair{"Rules of play", "Pravila igre"},
    TextPair{"About Zembaron INT", "O igri Zembaron INT"},
    TextPair{"<p><b>Zembaron INT</b> {version}</p><p>A property-trading board game for two to four players at one "
             "computer.</p><p>Free software under the GNU General Public License, version 3 or later: you may "
             "share and change it under its terms. It comes with no warranty.</p><p>{home}</p>",
             "<p><b>Zembaron INT</b> {version}</p><p>Društvena igra trgovanja nekretninama za dva do četiri "
             "igrača za jednim računalom.</p><p>Slobodan softver pod licencom GNU General Public License, "
             "verzija 3 ili novija: smijete ga dijeliti i mijenjati pod njezinim uvjetima. Dolazi bez "
             "ikakvog jamstva.</p><p>{home}</p>"},
    // The game menu's sound switch.
    TextPair{"Sound", "Zvuk"},
    TextPair{"Each player's capital is charted here once a game is under way.",
             "Ovdje se crta kapital svakog igrača čim igra počne."},
    TextPair{"The game in play cannot be kept for the next start ({reason}). Play goes on, and the game is kept "
             "again as soon as the disk takes it; Save a copy… in the game menu keeps it elsewhere.",
             "Igra koja je u tijeku ne može se sačuvati za sljedeće pokretanje ({reason}). Igra se nastavlja, a "
             "ponovo se čuva čim je disk primi; Spremi kopiju… u izborniku igre čuva je drugdje."},
    TextPair{"This game is not kept for the next start: {reason}. Play goes on; to keep the game, use Save a "
             "copy… in the game menu.",
             "Ova igra se ne čuva za sljedeće pokretanje: {reason}. Igra se nastavlja; da se igra sačuva, "
             "upotrijebite Spremi kopiju… u izborniku igre."},
    TextPair{"it asks to {what}, which the game does not allow at that point",
             "traži: {what}, a to igra u tom trenutku ne dopušta"},
    TextPair{"choose the number of players", "izabrati broj igrača"},
    TextPair{"type a player's name", "upisati ime igrača"},
    TextPair{"choose the rules", "izabrati pravila"},
    TextPair{"choose the language", "izabrati jezik"},
    TextPair{"start the game", "započeti igru"},
    TextPair{"set up a new game", "postaviti novu igru"},
    TextPair{"open the help", "otvoriti pomoć"},
    TextPair{"close the help", "zatvoriti pomoć"},
    TextPair{"roll the dice", "baciti kockice"},
    TextPair{"pass the turn", "predati red"},
    TextPair{"open a player's menu", "otvoriti igračev meni"},
    TextPair{"pick a square in a player's menu", "izabrati polje u igračevu meniju"},
    TextPair{"choose what to do in a player's menu", "izabrati posao u igračevu meniju"},
    TextPair{"type an amount in a player's menu", "upisati iznos u igračevu meniju"},
    TextPair{"carry out what a player's menu has chosen", "izvršiti posao izabran u igračevu meniju"},
    TextPair{"Winner", "Pobjeda"},
    TextPair{"Won the game", "Pobjeda u igri"},
    TextPair{"{name} wins", "{name} pobjeđuje"},
    TextPair{"Undone: {what}", "Poništeno: {what}"},
    TextPair{"Redone: {what}", "Ponovljeno: {what}"},
    TextPair{"close a player's menu", "zatvoriti igračev meni"},
    TextPair{"the player count must be a number from {low} to {high}, not '{word}'",
             "broj igrača mora biti od {low} do {high}, a ne '{word}'"},
    TextPair{"the player must be a number from {low} to {high}, not '{word}'",
             "igrač se zadaje brojem od {low} do {high}, a ne '{word}'"},
    TextPair{"the square must be a number from {low} to {high}, not '{word}'",
             "polje se zadaje brojem od {low} do {high}, a ne '{word}'"},
    TextPair{"the option must be a number from {low} to {high}, not '{word}'",
             "posao se zadaje brojem od {low} do {high}, a ne '{word}'"},
    TextPair{"a card must be a number from {low} to {high}, not '{word}'",
             "karta se zadaje brojem od {low} do {high}, a ne '{word}'"},
    TextPair{"a die must be a number from {low} to {high}, not '{word}'",
             "kockica se zadaje brojem od {low} do {high}, a ne '{word}'"},
    TextPair{"{command} takes {count} argument, {given} given",
             "naredba {command} traži argumenata: {count}, a dobila ih je: {given}"},
    TextPair{"{command} takes {count} arguments, {given} given",
             "naredba {command} traži argumenata: {count}, a dobila ih je: {given}"},
    TextPair{"name takes a player number and a text", "naredba name traži broj igrača i tekst"},
    TextPair{"rules must be 'classic' or 'own'", "naredba rules traži 'classic' ili 'own'"},
    TextPair{"language must be 'en' or 'hr'", "naredba language traži 'en' ili 'hr'"},
    TextPair{"square {square} has no flag Zastava({word})", "polje {square} nema zastavicu Zastava({word})"},
    TextPair{"deck names card {card} twice", "naredba deck dvaput navodi kartu {card}"},
    TextPair{"seed must be a whole number from 0 to 18446744073709551615",
             "naredba seed traži cijeli broj od 0 do 18446744073709551615"},
    TextPair{"startlanguage must be 'en' or 'hr'", "naredba startlanguage traži 'en' ili 'hr'"},
    TextPair{"unknown command '{command}'", "nepoznata naredba '{command}'"},
    TextPair{"the line is not valid UTF-8 text", "redak nije ispravan tekst u kodiranju UTF-8"},
    TextPair{"the file is empty", "datoteka je prazna"},
    TextPair{"this is not a saved game of Zembaron INT", "ovo nije spremljena igra Zembaron INT"},
    TextPair{"the game was saved by a newer version ({version})", "igru je spremila novija inačica ({version})"},
    TextPair{"the file ends in {bytes} bytes that are no line of a saved game",
             "kraj datoteke (bajtova: {bytes}) nije redak spremljene igre"},
    TextPair{"the line is longer than any line of a saved game", "redak je dulji od ijednog retka spremljene igre"},
    TextPair{"undo and redo are not part of a saved game", "naredbe undo i redo nisu dio spremljene igre"},
    TextPair{"a deck comes only right after a start", "naredba deck dolazi samo odmah nakon početka igre"},
    TextPair{"more than {count} actions, more than any game is played with",
             "više od {count} radnji, više nego u ijednoj igri"},
    TextPair{"a name cannot hold control characters", "ime ne smije sadržavati kontrolne znakove"},
    TextPair{"a name cannot hold marks that turn the direction of text",
             "ime ne smije sadržavati oznake koje mijenjaju smjer teksta"},
    TextPair{"a name has at most {count} letters", "ime ima najviše {count} slova"},
    TextPair{"startlanguage must come before the first action", "naredba startlanguage mora doći prije prve radnje"},
    TextPair{"the file is larger than 8 MiB, no saved game", "datoteka je veća od 8 MiB, to nije spremljena igra"},
    // Why the game is not kept, and a kept game set aside.
    TextPair{"there is no folder to keep it in (neither XDG_STATE_HOME nor HOME names one)",
             "nema mape u kojoj bi se čuvala (ni XDG_STATE_HOME ni HOME ne imenuje nijednu)"},
    TextPair{"the folder {path} cannot be made ({detail})", "mapa {path} ne može se napraviti ({detail})"},
    TextPair{"{path} is {detail}, not a lock file; remove it and the game is kept at the next start",
             "{path} je {detail}, a ne datoteka zaključavanja; kad se ukloni, igra se čuva od sljedećeg pokretanja"},
    TextPair{"another window of the game is keeping its game in {path}",
             "drugi prozor igre čuva svoju igru u {path}"},
    TextPair{"{path} cannot be locked ({detail})", "{path} ne može se zaključati ({detail})"},
    TextPair{"{path} cannot be written ({detail})", "{path} ne može se zapisati ({detail})"},
    TextPair{"the game kept in {path} can neither be resumed nor set aside ({detail}); it is left as it is",
             "igra sačuvana u {path} ne može se ni nastaviti ni skloniti ({detail}); ostaje kakva jest"},
    TextPair{"the game before cannot be moved to {path} ({detail}), so it stays where it is and is not "
             "written over",
             "prethodna igra ne može se premjestiti u {path} ({detail}), pa ostaje gdje jest i ne zapisuje se "
             "preko nje"},
    TextPair{"a folder", "mapa"},
    TextPair{"a named pipe", "imenovana cijev"},
    TextPair{"a socket", "utičnica"},
    TextPair{"a device", "uređaj"},
    TextPair{"a symbolic link", "simbolička veza"},
    TextPair{"something other than a file", "nešto drugo, a ne datoteka"},
    TextPair{"The game kept from the last time could not be resumed ({detail}). It is kept as {path}; a new "
             "game begins.",
             "Igra sačuvana od prošlog puta nije se mogla nastaviti ({detail}). Sačuvana je kao {path}; počinje "
             "nova igra."},
    TextPair{"line {line}: {reason}", "redak {line}: {reason}"},
    TextPair{"no such file", "nema takve datoteke"},
    TextPair{"not a regular file", "nije obična datoteka"},
    // Moves in one click, beside the menu.
    TextPair{"Buy {square} — {price}", "Kupi {square} — {price}"},
    TextPair{"Build another house on {square} — {price}", "Izgradi još jednu kuću: {square} — {price}"},
    TextPair{"Build a hotel on {square} — {price}", "Izgradi hotel: {square} — {price}"},
};
// Only the count is checked: a pair placed one slot early or late still compiles and shows the
// neighbouring enumerator's text. Equal pairs, such as " Property" or "Capital", appear more than
// once because each enumerator has its own slot.
static_assert(kTexts.size() == static_cast<std::size_t>(Text::Count),
              "every Text needs exactly one pair");

}  // namespace

// The enumerator's value is the index into kTexts. at() throws std::out_of_range for Text::Count
// or any value past the table, rather than reading outside it.
const TextPair& TextEntry(Text id) { return kTexts.at(static_cast<std::size_t>(id)); }

// The returned view points into the static table, so it stays valid for the whole run and need not
// be copied.
std::string_view Tr(Text id, Language language) {
  const TextPair& pair = TextEntry(id);
  // Only Croatian selects the hr side; every other Language value falls back to the English text.
  return language == Language::Croatian ? pair.hr : pair.en;
}

namespace {

// Fills a text's placeholders; with `where`, also tells where the last {marked} was filled.
std::string Fill(Text id, Language language, std::span<const TextArg> args, std::string_view marked,
                 std::optional<TextSpan>* where) {
  // Placeholder names are the same in both languages, so one argument list serves either side,
  // even where the Croatian sentence puts the placeholders in another order.
  const std::string_view source = Tr(id, language);
  std::string out;
  // The extra 32 bytes are only a first guess for the values' growth; appending past it
  // reallocates as usual.
  out.reserve(source.size() + 32);
  // `i` walks the source byte by byte; multi-byte UTF-8 letters are copied one byte at a time and
  // come out unchanged, because '{' and '}' never occur inside a multi-byte sequence.
  std::size_t i = 0;
  while (i < source.size()) {
    // A '{' is a placeholder only if a '}' follows and an argument has the name between them;
    // otherwise it is copied as a plain character.
    if (source[i] == '{') {
      // The search starts at the '{' itself and stops at the first '}', so "{{name}}" yields the
      // key "{name", which matches nothing: the first '{' is copied and the scan resumes on
      // "{name}". With name=Ana that gives "{Ana}".
      const std::size_t close = source.find('}', i);
      // With no '}' anywhere after this point, the '{' and the rest of the text are copied
      // unchanged.
      if (close != std::string_view::npos) {
        // The key is the text strictly between the braces; "{}" gives an empty key, which only an
        // argument with an empty name would fill.
        const std::string_view key = source.substr(i + 1, close - i - 1);
        bool replaced = false;
        // Arguments are searched in order and the first with a matching name wins, so a repeated
        // name never fills anything. An argument the text does not name is ignored.
        for (const auto& [name, value] : args) {
          if (name == key) {
            // The offset is out's length in bytes before the value is appended. For "{name} pays
            // {other} a rent of {amount} for {square}." with Ana, Bo, 60 and marked "square", the
            // span starts at byte 29. If the same placeholder occurs twice, the later occurrence
            // overwrites the earlier span. If it never occurs, `where` is left as it was.
            if (where != nullptr && !marked.empty() && key == marked) *where = TextSpan{out.size(), value.size()};
            out += value;
            replaced = true;
            break;
          }
        }
        // Skipping past the '}' means a value is never scanned again, so a value containing
        // "{name}" is not filled a second time.
        if (replaced) {
          i = close + 1;
          continue;
        }
      }
    }
    // Reached for ordinary characters and for any '{' that did not become a placeholder. Advancing
    // one byte lets a later '{' inside an unmatched key still be tried.
    out += source[i++];
  }
  // An unfilled placeholder stays in the output as written. For example, "{name} rolls {a} and
  // {b}." with only name=Ana and a=3 gives "Ana rolls 3 and {b}.".
  return out;
}

}  // namespace

// Plain filling: an empty mark and a null `where` mean no position is ever recorded.
std::string Format(Text id, Language language, std::initializer_list<TextArg> args) {
  return Fill(id, language, std::span(args.begin(), args.size()), {}, nullptr);
}

// Same text as Format, plus the byte span of the placeholder named `marked` within it. An empty
// `marked` records nothing, since Fill checks for emptiness before comparing.
MarkedText FormatMarked(Text id, Language language, std::initializer_list<TextArg> args, std::string_view marked) {
  MarkedText result;
  // Fill writes the span straight into result.marked while it builds the text, so the offset
  // refers to this exact string and language.
  result.text = Fill(id, language, std::span(args.begin(), args.size()), marked, &result.marked);
  return result;
}

// Renders the reason in `language` as a whole: its own text, its plain values, and any named inner
// texts translated into the same language.
std::string Reason::In(Language language) const {
  // Text::Count marks a reason with no text and gives an empty string. It also keeps the table
  // lookup from throwing, since Count is one past the last entry.
  if (text == Text::Count) return {};
  // The arguments are gathered into a vector because their number is known only at run time,
  // unlike Format's initializer list.
  std::vector<TextArg> args;
  args.reserve(values.size() + texts.size());
  // Values go in first, so if a value and an inner text share a name, the value fills the
  // placeholder and the inner text is never used.
  for (const auto& [name, value] : values) args.emplace_back(name, value);
  // Each inner text is looked up whole, without filling any placeholders of its own. A "{what}"
  // text such as "roll the dice" is thus inserted verbatim into the outer reason.
  for (const auto& [name, inner] : texts) args.emplace_back(name, Tr(inner, language));
  // The vector converts to the span Fill takes. No position is recorded, because a reason marks
  // nothing.
  return Fill(text, language, args, {}, nullptr);
}

}  // namespace zi

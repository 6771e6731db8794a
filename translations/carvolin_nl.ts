<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Carvolin %1
Yarn weight and cost planning for hand weavers.

Carvolin is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). It comes with no warranty. The full licence is in the file LICENSE that comes with the program, and at https://www.gnu.org/licenses/gpl-3.0.html.

Built with:
Qt %2, GNU LGPL version 3 (LGPL-3.0-only)
SQLite, through Qt&apos;s SQL driver, public domain
libcsv %3, GNU LGPL version 2.1 or later (LGPL-2.1-or-later)</source>
        <translation>Carvolin %1
Garengewicht en kosten plannen voor handwevers.

Carvolin is vrije software: je mag het verspreiden en/of wijzigen onder de voorwaarden van de GNU General Public License, versie 3 of (naar keuze) een latere versie (GPL-3.0-or-later). Er wordt geen enkele garantie gegeven. De volledige licentie staat in het bestand LICENSE dat bij het programma hoort, en op https://www.gnu.org/licenses/gpl-3.0.html.

Gemaakt met:
Qt %2, GNU LGPL versie 3 (LGPL-3.0-only)
SQLite, via het SQL-stuurprogramma van Qt, publiek domein
libcsv %3, GNU LGPL versie 2.1 of later (LGPL-2.1-or-later)</translation>
    </message>
</context>
<context>
    <name>ClothPicture</name>
    <message>
        <source>(guessed from its name)</source>
        <translation>(geraden uit de naam)</translation>
    </message>
    <message>
        <source>(the draft&apos;s own colour)</source>
        <translation>(de eigen kleur van het weefpatroon)</translation>
    </message>
    <message>
        <source>(no colour known)</source>
        <translation>(geen kleur bekend)</translation>
    </message>
    <message>
        <source>There Are No Warp Or Weft Yarns Yet - Add Yarns On The Weft And Warp Pages To See The Cloth</source>
        <translation>Er zijn nog geen scherings- of inslaggarens – voeg garens toe op de pagina&apos;s Inslag en Schering om de stof te zien</translation>
    </message>
    <message>
        <source>There Are No Warp Yarns Yet - Add Yarns On The Warp Page To See The Cloth</source>
        <translation>Er zijn nog geen scheringgarens – voeg garens toe op de pagina Schering om de stof te zien</translation>
    </message>
    <message>
        <source>There Are No Weft Yarns Yet - Add Yarns On The Weft Page To See The Cloth</source>
        <translation>Er zijn nog geen inslaggarens – voeg garens toe op de pagina Inslag om de stof te zien</translation>
    </message>
</context>
<context>
    <name>ClothThreads</name>
    <message>
        <source>Plain Weave</source>
        <translation>Linnenbinding</translation>
    </message>
    <message>
        <source>2/2 Twill</source>
        <translation>Keper 2/2</translation>
    </message>
    <message>
        <source>3/1 Twill</source>
        <translation>Keper 3/1</translation>
    </message>
    <message>
        <source>2/2 Basket</source>
        <translation>Panama 2/2</translation>
    </message>
    <message>
        <source>%1-Shaft Draft %2</source>
        <extracomment>the name of an untitled draft: %1 its number of shafts, %2 a code that tells drafts apart</extracomment>
        <translation>Weefpatroon %2 voor %1 schachten</translation>
    </message>
</context>
<context>
    <name>Construction</name>
    <message>
        <source>Please Enter Warp Pattern Repeat</source>
        <translation>Voer het scheringrapport in</translation>
    </message>
    <message>
        <source>Please Enter Length Of Warp</source>
        <translation>Voer de scheringlengte in</translation>
    </message>
    <message>
        <source>Please Enter Warp Waste</source>
        <translation>Voer het scheringverlies in</translation>
    </message>
    <message>
        <source>Please Enter Width of Yarn In Reed</source>
        <translation>Voer de breedte in het riet in</translation>
    </message>
    <message>
        <source>Please Enter Weft Yarns / %1</source>
        <translation>Voer de inslagen / %1 in</translation>
    </message>
    <message>
        <source>Please Enter Pattern Repeat Of Weft</source>
        <translation>Voer het inslagrapport in</translation>
    </message>
    <message>
        <source>Please Enter A Number Of Repeats Of Warp Pattern From -32768 To 32767</source>
        <translation>Voer een aantal scheringrapporten in van -32768 tot 32767</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Length Of Warp</source>
        <translation>Voer een kleinere scheringlengte in</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Warp Waste</source>
        <translation>Voer een kleiner scheringverlies in</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Width of Yarn In Reed</source>
        <translation>Voer een kleinere breedte in het riet in</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Number Of Weft Yarns / %1</source>
        <translation>Voer een kleiner aantal inslagen / %1 in</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Pattern Repeat Of Weft</source>
        <translation>Voer een kleiner inslagrapport in</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Warp Pattern Repeat</source>
        <translation>Voer een kleiner scheringrapport in</translation>
    </message>
    <message>
        <source>Please Enter A Length Of Warp Other Than 0</source>
        <translation>Voer een scheringlengte in die niet 0 is</translation>
    </message>
    <message>
        <source>Please Enter A Pattern Repeat Of Weft Other Than 0</source>
        <translation>Voer een inslagrapport in dat niet 0 is</translation>
    </message>
    <message>
        <source>Ends Per %1</source>
        <translation>Draden per %1</translation>
    </message>
    <message>
        <source>Picks Per %1</source>
        <translation>Inslagen per %1</translation>
    </message>
    <message>
        <source>%1 In The Reed</source>
        <translation>%1 in het riet</translation>
    </message>
    <message>
        <source>%1 Of Warp</source>
        <translation>%1 schering</translation>
    </message>
    <message>
        <source>%1 %2: Is That Right?</source>
        <extracomment>%1 a figure, %2 what it measures (&quot;Picks Per Inch&quot;)</extracomment>
        <translation>%1 %2: klopt dat?</translation>
    </message>
</context>
<context>
    <name>CsvFormat</name>
    <message>
        <source>The CSV reader could not start.</source>
        <translation>De CSV-lezer kon niet starten.</translation>
    </message>
    <message>
        <source>Line %1 Has A Quote Out Of Place. A Field With A Quote In It Must Be Wholly In Quotes, With Each Quote Inside Written Twice.</source>
        <translation>Regel %1 heeft een aanhalingsteken op de verkeerde plek. Een veld met een aanhalingsteken erin moet helemaal tussen aanhalingstekens staan, met elk aanhalingsteken erin twee keer geschreven.</translation>
    </message>
    <message>
        <source>The Quote Opened On Line %1 Is Never Closed.</source>
        <translation>Het aanhalingsteken dat op regel %1 geopend wordt, wordt nooit gesloten.</translation>
    </message>
</context>
<context>
    <name>CurrencyMenu</name>
    <message>
        <source>&amp;Currency</source>
        <translation>V&amp;aluta</translation>
    </message>
    <message>
        <source>&amp;Other Sign…</source>
        <translation>&amp;Ander teken…</translation>
    </message>
    <message>
        <source>The Sign Of Your Money, Up To 4 Characters (For Example zł, R$, NZ$):</source>
        <translation>Het teken van je geld, hoogstens 4 tekens (bijvoorbeeld zł, R$, NZ$):</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; Is Too Long For A Currency Sign - Please Use Up To 4 Characters</source>
        <translation>“%1” is te lang voor een valutateken – gebruik hoogstens 4 tekens</translation>
    </message>
    <message>
        <source>&amp;As The System Sets It (%1)</source>
        <translation>&amp;Zoals het systeem het instelt (%1)</translation>
    </message>
</context>
<context>
    <name>DesignDocument</name>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle bestanden (*.*)</translation>
    </message>
    <message>
        <source>Text Files(*.txt)</source>
        <translation>Tekstbestanden (*.txt)</translation>
    </message>
    <message>
        <source>Batch Files (*.bat)</source>
        <translation>Batchbestanden (*.bat)</translation>
    </message>
    <message>
        <source>The Design Was Saved, But The Plan It Was Made From Could Not Be Written To %1 (%2).<byte value="xd"/>
Please Save The Design Again In Another Folder.</source>
        <translation>Het ontwerp is opgeslagen, maar het plan waaruit het gemaakt is kon niet naar %1 worden geschreven (%2).<byte value="xd"/>
Sla het ontwerp opnieuw op in een andere map.</translation>
    </message>
</context>
<context>
    <name>DesignGrids</name>
    <message>
        <source>g/Metre</source>
        <translation>g/meter</translation>
    </message>
    <message>
        <source>Lbs/Yard</source>
        <translation>pond/yard</translation>
    </message>
    <message>
        <source>Yield m/kg</source>
        <translation>Looplengte m/kg</translation>
    </message>
    <message>
        <source>Yield</source>
        <translation>Looplengte</translation>
    </message>
    <message>
        <source>Yarn Description</source>
        <translation>Garenbeschrijving</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Shots/Repeat</source>
        <translation>Inslagen/rapport</translation>
    </message>
    <message>
        <source>YID</source>
        <extracomment>column heading: the yarn&apos;s number in the yarn bank</extracomment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Ends/Repeat</source>
        <translation>Draden/rapport</translation>
    </message>
    <message>
        <source>Warp Ends</source>
        <translation>Scheringdraden</translation>
    </message>
    <message>
        <source>Totals = </source>
        <translation>Totalen = </translation>
    </message>
</context>
<context>
    <name>DesignStyle</name>
    <message>
        <source>No yarn in the list holds every word typed. Esc brings the whole list back.</source>
        <translation>Geen garen in de lijst bevat alle getypte woorden. Met Esc komt de hele lijst terug.</translation>
    </message>
</context>
<context>
    <name>DraftDesign</name>
    <message>
        <source>The Draft&apos;s Warp Has More Yarns Than The 30 A Design Can Hold</source>
        <translation>De schering van het weefpatroon heeft meer garens dan de 30 die een ontwerp kan bevatten</translation>
    </message>
    <message>
        <source>The Draft&apos;s Weft Has More Yarns Than The 30 A Design Can Hold</source>
        <translation>De inslag van het weefpatroon heeft meer garens dan de 30 die een ontwerp kan bevatten</translation>
    </message>
    <message>
        <source>The Draft&apos;s Warp Has More Ends Than A Design Can Hold (32767)</source>
        <translation>De schering van het weefpatroon heeft meer draden dan een ontwerp kan bevatten (32767)</translation>
    </message>
    <message>
        <source>The Draft&apos;s Weft Repeat Has More Picks Than A Design Can Hold (32767)</source>
        <translation>Het inslagrapport van het weefpatroon heeft meer inslagen dan een ontwerp kan bevatten (32767)</translation>
    </message>
    <message>
        <source>Closing End</source>
        <translation>Sluitdraad</translation>
    </message>
    <message>
        <source>Extra Ends</source>
        <translation>Extra draden</translation>
    </message>
</context>
<context>
    <name>DraftEditing</name>
    <message>
        <source>Choose The Ends To Work On First</source>
        <translation>Kies eerst de draden waaraan je wilt werken</translation>
    </message>
    <message>
        <source>Choose The Picks To Work On First</source>
        <translation>Kies eerst de inslagen waaraan je wilt werken</translation>
    </message>
    <message>
        <source>A Draft Can Have At Most 100,000 Ends</source>
        <translation>Een weefpatroon kan hoogstens 100.000 draden hebben</translation>
    </message>
    <message>
        <source>A Draft Can Have At Most 100,000 Picks</source>
        <translation>Een weefpatroon kan hoogstens 100.000 inslagen hebben</translation>
    </message>
    <message>
        <source>Put The Cursor Where The New Threads Go First</source>
        <translation>Zet eerst de cursor waar de nieuwe draden komen</translation>
    </message>
    <message>
        <source>Put The Cursor On The First Thread To Delete</source>
        <translation>Zet de cursor op de eerste draad die weg moet</translation>
    </message>
    <message>
        <source>A Draft Keeps At Least One End</source>
        <translation>Een weefpatroon houdt minstens één draad</translation>
    </message>
    <message>
        <source>A Draft Keeps At Least One Pick</source>
        <translation>Een weefpatroon houdt minstens één inslag</translation>
    </message>
    <message>
        <source>Repeat A Run At Least Once</source>
        <translation>Herhaal een reeks minstens één keer</translation>
    </message>
    <message>
        <source>A Point Needs A Run Of At Least Three Threads</source>
        <translation>Een punt heeft een reeks van minstens drie draden nodig</translation>
    </message>
    <message>
        <source>The Draft Has No Shafts</source>
        <translation>Het weefpatroon heeft geen schachten</translation>
    </message>
    <message>
        <source>The Draft Has No Treadles</source>
        <translation>Het weefpatroon heeft geen trappers</translation>
    </message>
    <message>
        <source>Put The Cursor On The First Pick To Treadle</source>
        <translation>Zet de cursor op de eerste inslag die getrapt moet worden</translation>
    </message>
    <message>
        <source>Put The Cursor On The First Pick To Colour</source>
        <translation>Zet de cursor op de eerste inslag die gekleurd moet worden</translation>
    </message>
    <message>
        <source>Put The Cursor On The First End To Draw In</source>
        <translation>Zet de cursor op de eerste draad die ingeregen moet worden</translation>
    </message>
    <message>
        <source>The Liftplan Has More Than 64 Different Lifts: No Tie-Up Holds It</source>
        <translation>Het hefplan heeft meer dan 64 verschillende heffingen: geen opbinding kan het bevatten</translation>
    </message>
    <message>
        <source>A Draft Has 1 To 64 Shafts</source>
        <translation>Een weefpatroon heeft 1 tot 64 schachten</translation>
    </message>
    <message>
        <source>A Draft Has 1 To 64 Treadles</source>
        <translation>Een weefpatroon heeft 1 tot 64 trappers</translation>
    </message>
    <message>
        <source>A Liftplan Has No Treadles: Change It To A Tie-Up First</source>
        <translation>Een hefplan heeft geen trappers: zet het eerst om in een opbinding</translation>
    </message>
    <message>
        <source>Choose A Yarn To Paint With First</source>
        <translation>Kies eerst een garen om mee te kleuren</translation>
    </message>
</context>
<context>
    <name>DraftImport</name>
    <message>
        <source>Check The Figure</source>
        <translation>Controleer het getal</translation>
    </message>
    <message>
        <source>Ends Per Centimetre</source>
        <translation>draden per centimeter</translation>
    </message>
    <message>
        <source>Ends Per Inch</source>
        <translation>draden per inch</translation>
    </message>
    <message>
        <source>Picks Per Centimetre</source>
        <translation>inslagen per centimeter</translation>
    </message>
    <message>
        <source>Picks Per Inch</source>
        <translation>inslagen per inch</translation>
    </message>
    <message>
        <source>The WIF File Does Not Give The %1 Of The Draft.<byte value="xd"/>
Please Enter The %1:</source>
        <translation>Het WIF-bestand geeft het aantal %1 van het weefpatroon niet.<byte value="xd"/>
Vul het aantal %1 in:</translation>
    </message>
    <message>
        <source>Import WIF</source>
        <translation>WIF importeren</translation>
    </message>
    <message>
        <source>The %1 Must Be A Number Above 0 And Up To 1000, Not &quot;%2&quot;.<byte value="xd"/>
Nothing Was Imported.</source>
        <translation>Het aantal %1 moet een getal boven 0 en tot 1000 zijn, niet “%2”.<byte value="xd"/>
Er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>WIF Files (*.wif)</source>
        <translation>WIF-bestanden (*.wif)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>The File %1 Could Not Be Read (%2).</source>
        <translation>Het bestand %1 kon niet worden gelezen (%2).</translation>
    </message>
    <message>
        <source>%1 Cannot Be Imported.<byte value="xd"/>
%2<byte value="xd"/>
Nothing Was Imported.</source>
        <translation>%1 kan niet worden geïmporteerd.<byte value="xd"/>
%2<byte value="xd"/>
Er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>%1 Cannot Be Imported.<byte value="xd"/>
%2.<byte value="xd"/>
Nothing Was Imported.</source>
        <translation>%1 kan niet worden geïmporteerd.<byte value="xd"/>
%2.<byte value="xd"/>
Er is niets geïmporteerd.</translation>
    </message>
</context>
<context>
    <name>DraftPrint</name>
    <message>
        <source>%1 Shafts, Liftplan</source>
        <translation>%1 schachten, hefplan</translation>
    </message>
    <message>
        <source>%1 Shafts, %2 Treadles</source>
        <translation>%1 schachten, %2 trappers</translation>
    </message>
    <message>
        <source>Rising Shed</source>
        <translation>Stijgende sprong</translation>
    </message>
    <message>
        <source>Sinking Shed</source>
        <translation>Dalende sprong</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Weefpatroon</translation>
    </message>
    <message>
        <source> - %1 Ends, %2 Picks In The Repeat; %3; %4</source>
        <translation> – %1 draden, %2 inslagen in het rapport; %3; %4</translation>
    </message>
    <message>
        <source>Ends %1–%2, Picks %3–%4</source>
        <translation>Draden %1–%2, inslagen %3–%4</translation>
    </message>
</context>
<context>
    <name>DraftYarns</name>
    <message>
        <source>Warp colour %1 (%2)</source>
        <translation>Scheringkleur %1 (%2)</translation>
    </message>
    <message>
        <source>Weft colour %1 (%2)</source>
        <translation>Inslagkleur %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ExchangeActions</name>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>%1 Could Not Be Read From The Yarn Database (%2).</source>
        <translation>%1 kon niet uit de garendatabase worden gelezen (%2).</translation>
    </message>
    <message>
        <source>Row %1 (Line %2 Of The File): %3</source>
        <translation>Rij %1 (regel %2 van het bestand): %3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Rij %1: %2</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Cannot Be Used: %2</source>
        <translation>De garendatabase %1 kan niet worden gebruikt: %2</translation>
    </message>
    <message>
        <source>&amp;Import Yarns…</source>
        <translation>Garens &amp;importeren…</translation>
    </message>
    <message>
        <source>Export &amp;Yarn Bank…</source>
        <translation>&amp;Garenbank exporteren…</translation>
    </message>
    <message>
        <source>Export &amp;Suppliers…</source>
        <translation>Lev&amp;eranciers exporteren…</translation>
    </message>
    <message>
        <source>Export &amp;WIF…</source>
        <translation>&amp;WIF exporteren…</translation>
    </message>
    <message>
        <source>Im&amp;port WIF…</source>
        <translation>WIF i&amp;mporteren…</translation>
    </message>
    <message>
        <source>Export Yarn Bank</source>
        <translation>Garenbank exporteren</translation>
    </message>
    <message>
        <source>The Yarn Bank</source>
        <extracomment>what could not be read or written, the subject of a sentence</extracomment>
        <translation>De garenbank</translation>
    </message>
    <message>
        <source>Export Suppliers</source>
        <translation>Leveranciers exporteren</translation>
    </message>
    <message>
        <source>The Supplier List</source>
        <extracomment>what could not be read or written, the subject of a sentence</extracomment>
        <translation>De leverancierslijst</translation>
    </message>
    <message>
        <source>Export Materials</source>
        <translation>Materiaallijst exporteren</translation>
    </message>
    <message>
        <source>The List Of Materials</source>
        <extracomment>what could not be written, the subject of a sentence</extracomment>
        <translation>De materiaallijst</translation>
    </message>
    <message>
        <source>Please Save Or Cancel The Yarn Or Supplier Being Edited Before Importing Yarns.</source>
        <translation>Sla het garen of de leverancier die je aan het bewerken bent eerst op of annuleer het, voordat je garens importeert.</translation>
    </message>
    <message>
        <source>Import Yarns</source>
        <translation>Garens importeren</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>The File %1 Could Not Be Read (%2).</source>
        <translation>Het bestand %1 kon niet worden gelezen (%2).</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
%2<byte value="xd"/>
Nothing Was Imported.</source>
        <translation>%1<byte value="xd"/>
%2<byte value="xd"/>
Er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>%1 Holds No Yarn That Can Be Imported.<byte value="xd"/>
%2</source>
        <translation>%1 bevat geen garen dat geïmporteerd kan worden.<byte value="xd"/>
%2</translation>
    </message>
    <message numerus="yes">
        <source>%n Of The Yarns In This File Are Already In The Yarn Bank (Same Description, Color And Supplier).<byte value="xd"/>
Skip Them And Add Only The Others?</source>
        <translation>
            <numerusform>%n van de garens in dit bestand staat al in de garenbank (zelfde beschrijving, kleur en leverancier).<byte value="xd"/>
Dat overslaan en alleen de andere toevoegen?</numerusform>
            <numerusform>%n van de garens in dit bestand staan al in de garenbank (zelfde beschrijving, kleur en leverancier).<byte value="xd"/>
Die overslaan en alleen de andere toevoegen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Every Yarn In %1 Is Already In The Yarn Bank.<byte value="xd"/>
Nothing Was Imported.</source>
        <translation>Elk garen in %1 staat al in de garenbank.<byte value="xd"/>
Er is niets geïmporteerd.</translation>
    </message>
    <message numerus="yes">
        <source>%n Yarns From %1 Will Be Added To The Yarn Bank.</source>
        <translation>
            <numerusform>%n garen uit %1 wordt aan de garenbank toegevoegd.</numerusform>
            <numerusform>%n garens uit %1 worden aan de garenbank toegevoegd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Yarns Already In The Yarn Bank Will Be Skipped.</source>
        <translation>
            <numerusform>%n garen dat al in de garenbank staat, wordt overgeslagen.</numerusform>
            <numerusform>%n garens die al in de garenbank staan, worden overgeslagen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Suppliers To Be Added To The Supplier List: %1.</source>
        <translation>Leveranciers die aan de leverancierslijst worden toegevoegd: %1.</translation>
    </message>
    <message>
        <source>The File Is Not UTF-8 Text, So It Was Read As Windows-1252.</source>
        <translation>Het bestand is geen UTF-8-tekst, dus het is als Windows-1252 gelezen.</translation>
    </message>
    <message>
        <source>Columns Not Used: %1.</source>
        <translation>Kolommen die niet gebruikt worden: %1.</translation>
    </message>
    <message>
        <source>… And %1 More, Listed Under Show Details.</source>
        <translation>… en nog %1, vermeld onder Details tonen.</translation>
    </message>
    <message>
        <source>Choose Import To Store Them, Or Cancel To Store Nothing.</source>
        <translation>Kies Importeren om ze op te slaan, of Annuleren om niets op te slaan.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>The Yarns Could Not Be Stored (%1).<byte value="xd"/>
Nothing Was Imported; The Yarn Bank Is As It Was.</source>
        <translation>De garens konden niet worden opgeslagen (%1).<byte value="xd"/>
Er is niets geïmporteerd; de garenbank is zoals hij was.</translation>
    </message>
    <message numerus="yes">
        <source>%n Yarns Were Added To The Yarn Bank.</source>
        <translation>
            <numerusform>%n garen is aan de garenbank toegevoegd.</numerusform>
            <numerusform>%n garens zijn aan de garenbank toegevoegd.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export WIF</source>
        <translation>WIF exporteren</translation>
    </message>
    <message>
        <source>WIF Files (*.wif)</source>
        <translation>WIF-bestanden (*.wif)</translation>
    </message>
    <message>
        <source>The WIF File</source>
        <extracomment>what could not be written, the subject of a sentence</extracomment>
        <translation>Het WIF-bestand</translation>
    </message>
    <message>
        <source>A WIF File Needs Warp Ends And Weft Shots.<byte value="xd"/>
Please Add The Warp And Weft Yarns Of The Design, Then Export The WIF File.</source>
        <translation>Een WIF-bestand heeft scheringdraden en inslagen nodig.<byte value="xd"/>
Voeg de scherings- en inslaggarens van het ontwerp toe en exporteer dan het WIF-bestand.</translation>
    </message>
</context>
<context>
    <name>FabricFileProblem</name>
    <message>
        <source>The Fabric Data Could Not Be Saved To:
%1

%2

Any Earlier File Of That Name Is Left As It Was And The Design Is Still Here - Please Choose Another Folder Or File Name And Save Again</source>
        <translation>De gegevens van de stof konden niet worden opgeslagen in:
%1

%2

Een eerder bestand met die naam is gebleven zoals het was en het ontwerp is er nog – kies een andere map of bestandsnaam en sla opnieuw op</translation>
    </message>
    <message>
        <source>The Fabric Data File Could Not Be Read:
%1

Line %2: %3

The Design On Show Has Not Been Changed - Please Choose A File Saved With &quot;Save Fabric Construction&quot;</source>
        <extracomment>%2 is the line&apos;s number, %3 what is wrong with it</extracomment>
        <translation>Het bestand met de gegevens van de stof kon niet worden gelezen:
%1

Regel %2: %3

Het getoonde ontwerp is niet gewijzigd – kies een bestand dat is opgeslagen met “Opbouw van de stof opslaan”</translation>
    </message>
    <message>
        <source>The Fabric Data File Could Not Be Read:
%1

%2

The Design On Show Has Not Been Changed - Please Choose A File Saved With &quot;Save Fabric Construction&quot;</source>
        <translation>Het bestand met de gegevens van de stof kon niet worden gelezen:
%1

%2

Het getoonde ontwerp is niet gewijzigd – kies een bestand dat is opgeslagen met “Opbouw van de stof opslaan”</translation>
    </message>
</context>
<context>
    <name>FabricFileReader</name>
    <message>
        <source>the yarn ID of weft yarn %1</source>
        <translation>het nummer van inslaggaren %1</translation>
    </message>
    <message>
        <source>the yarn ID of warp yarn %1</source>
        <translation>het nummer van scheringgaren %1</translation>
    </message>
    <message>
        <source>the yield of weft yarn %1</source>
        <translation>de looplengte van inslaggaren %1</translation>
    </message>
    <message>
        <source>the yield of warp yarn %1</source>
        <translation>de looplengte van scheringgaren %1</translation>
    </message>
    <message>
        <source>the shots of weft yarn %1</source>
        <translation>de inslagen van inslaggaren %1</translation>
    </message>
    <message>
        <source>the shots of warp yarn %1</source>
        <translation>de inslagen van scheringgaren %1</translation>
    </message>
    <message>
        <source>the weight of weft yarn %1</source>
        <translation>het gewicht van inslaggaren %1</translation>
    </message>
    <message>
        <source>the weight of warp yarn %1</source>
        <translation>het gewicht van scheringgaren %1</translation>
    </message>
    <message>
        <source>the cost of weft yarn %1</source>
        <translation>de kosten van inslaggaren %1</translation>
    </message>
    <message>
        <source>the cost of warp yarn %1</source>
        <translation>de kosten van scheringgaren %1</translation>
    </message>
    <message>
        <source>the repeat ends of weft yarn %1</source>
        <translation>de rapportdraden van inslaggaren %1</translation>
    </message>
    <message>
        <source>the repeat ends of warp yarn %1</source>
        <translation>de rapportdraden van scheringgaren %1</translation>
    </message>
    <message numerus="yes">
        <source>The file ends inside weft yarn %1: line %2 announces %n weft yarns of %3 lines each.</source>
        <translation>
            <numerusform>Het bestand eindigt midden in inslaggaren %1: regel %2 kondigt %n inslaggaren van elk %3 regels aan.</numerusform>
            <numerusform>Het bestand eindigt midden in inslaggaren %1: regel %2 kondigt %n inslaggarens van elk %3 regels aan.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file ends inside warp yarn %1: line %2 announces %n warp yarns of %3 lines each.</source>
        <translation>
            <numerusform>Het bestand eindigt midden in scheringgaren %1: regel %2 kondigt %n scheringgaren van elk %3 regels aan.</numerusform>
            <numerusform>Het bestand eindigt midden in scheringgaren %1: regel %2 kondigt %n scheringgarens van elk %3 regels aan.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Is A WIF Draft, Not A Fabric Design - Use File &gt; Import WIF To Read It</source>
        <translation>%1 is een WIF-weefpatroon, geen ontwerp van een stof – gebruik Bestand &gt; WIF importeren om het te lezen</translation>
    </message>
    <message>
        <source>%1 Is Not A Fabric Design</source>
        <translation>%1 is geen ontwerp van een stof</translation>
    </message>
    <message>
        <source>%1 Is Not A Number</source>
        <extracomment>%1 is the label the file gives the figure, as &quot;Reed Width&quot;</extracomment>
        <translation>%1 is geen getal</translation>
    </message>
    <message>
        <source>The value %1 given for %2 is out of the range this program can hold.</source>
        <extracomment>%2 names the figure, as &quot;the reed width&quot;</extracomment>
        <translation>De waarde %1 voor %2 valt buiten wat dit programma kan bevatten.</translation>
    </message>
    <message>
        <source>the reed width</source>
        <translation>de rietbreedte</translation>
    </message>
    <message>
        <source>the picks per inch</source>
        <translation>de inslagen per inch</translation>
    </message>
    <message>
        <source>the weft pattern repeat</source>
        <translation>het inslagrapport</translation>
    </message>
    <message>
        <source>the warp pattern repeat</source>
        <translation>het scheringrapport</translation>
    </message>
    <message>
        <source>the number of warp ends</source>
        <translation>het aantal scheringdraden</translation>
    </message>
    <message>
        <source>the warp length</source>
        <translation>de scheringlengte</translation>
    </message>
    <message>
        <source>the warp waste</source>
        <translation>het scheringverlies</translation>
    </message>
    <message>
        <source>The value %1 given for the number of warp repeats is out of the range this program can hold (-32768 to 32767).</source>
        <translation>De waarde %1 voor het aantal scheringrapporten valt buiten wat dit programma kan bevatten (-32768 tot 32767).</translation>
    </message>
    <message>
        <source>The file ends where the number of weft yarns should follow.</source>
        <translation>Het bestand eindigt waar het aantal inslaggarens zou moeten volgen.</translation>
    </message>
    <message>
        <source>The file ends where the number of warp yarns should follow.</source>
        <translation>Het bestand eindigt waar het aantal scheringgarens zou moeten volgen.</translation>
    </message>
    <message>
        <source>The file announces %1 weft yarns, but a fabric holds at most %2.</source>
        <translation>Het bestand kondigt %1 inslaggarens aan, maar een stof bevat er hoogstens %2.</translation>
    </message>
    <message>
        <source>The file announces %1 warp yarns, but a fabric holds at most %2.</source>
        <translation>Het bestand kondigt %1 scheringgarens aan, maar een stof bevat er hoogstens %2.</translation>
    </message>
    <message>
        <source>The value %1 given for %2 is not a number.</source>
        <extracomment>%2 names the figure, as &quot;the yield of weft yarn 3&quot;</extracomment>
        <translation>De waarde %1 voor %2 is geen getal.</translation>
    </message>
    <message>
        <source>The value %1 given for %2 is out of the range this program can hold (%3 to %4).</source>
        <translation>De waarde %1 voor %2 valt buiten wat dit programma kan bevatten (%3 tot %4).</translation>
    </message>
    <message>
        <source>The weights or costs of the weft yarns add up to more than this program can hold.</source>
        <translation>De gewichten of kosten van de inslaggarens komen samen op meer dan dit programma kan bevatten.</translation>
    </message>
    <message>
        <source>The weights or costs of the warp yarns add up to more than this program can hold.</source>
        <translation>De gewichten of kosten van de scheringgarens komen samen op meer dan dit programma kan bevatten.</translation>
    </message>
    <message>
        <source>The repeat ends of the warp yarns add up to %1, more than this program can hold (32767).</source>
        <translation>De rapportdraden van de scheringgarens komen samen op %1, meer dan dit programma kan bevatten (32767).</translation>
    </message>
    <message>
        <source>It is not an ordinary file (a device or a pipe, perhaps), so it cannot be a fabric data file.</source>
        <translation>Het is geen gewoon bestand (misschien een apparaat of een pipe), dus het kan geen bestand met de gegevens van een stof zijn.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Het is een map, geen bestand.</translation>
    </message>
    <message>
        <source>The file could not be opened (%1).</source>
        <translation>Het bestand kon niet worden geopend (%1).</translation>
    </message>
    <message>
        <source>At %1 bytes it is far too large to be a fabric data file.</source>
        <translation>Met %1 bytes is het veel te groot voor een bestand met de gegevens van een stof.</translation>
    </message>
    <message>
        <source>The file could not be read (%1).</source>
        <translation>Het bestand kon niet worden gelezen (%1).</translation>
    </message>
    <message>
        <source>At more than %1 bytes it is far too large to be a fabric data file.</source>
        <translation>Met meer dan %1 bytes is het veel te groot voor een bestand met de gegevens van een stof.</translation>
    </message>
</context>
<context>
    <name>FabricFileWriter</name>
    <message>
        <source>%1: there is no folder %2</source>
        <extracomment>%1 is the system&apos;s own reason, %2 the folder</extracomment>
        <translation>%1: er is geen map %2</translation>
    </message>
    <message>
        <source>%1: the folder %2 takes no new files and the file itself is read-only</source>
        <translation>%1: de map %2 neemt geen nieuwe bestanden aan en het bestand zelf is alleen-lezen</translation>
    </message>
    <message>
        <source>%1: the folder %2 takes no new files</source>
        <translation>%1: de map %2 neemt geen nieuwe bestanden aan</translation>
    </message>
    <message>
        <source>%1: the file is read-only</source>
        <translation>%1: het bestand is alleen-lezen</translation>
    </message>
    <message>
        <source>The file could not be created (%1).</source>
        <translation>Het bestand kon niet worden aangemaakt (%1).</translation>
    </message>
    <message>
        <source>Writing the file failed (%1).</source>
        <translation>Het schrijven van het bestand is mislukt (%1).</translation>
    </message>
    <message>
        <source>The file could not be completed (%1).</source>
        <translation>Het bestand kon niet worden afgemaakt (%1).</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <source>%1 Could Not Be Written To %2 (%3).<byte value="xd"/>
Please Choose Another Folder Or File Name.</source>
        <translation>%1 kon niet naar %2 worden geschreven (%3).<byte value="xd"/>
Kies een andere map of bestandsnaam.</translation>
    </message>
    <message>
        <source>Write The Column Headings In %1?

Yes: In %1, To Read Yourself.
No: In English, For Spreadsheets And Weaving Programs That Read Carvolin&apos;s Files.</source>
        <translation>De kolomkoppen in het %1 schrijven?

Ja: in het %1, om zelf te lezen.
Nee: in het Engels, voor rekenbladen en weefprogramma&apos;s die de bestanden van Carvolin lezen.</translation>
    </message>
    <message>
        <source>Column Headings</source>
        <translation>Kolomkoppen</translation>
    </message>
</context>
<context>
    <name>FinishedSizePlan</name>
    <message>
        <source>Please Enter The %1</source>
        <translation>Vul het vak “%1” in</translation>
    </message>
    <message>
        <source>The %1 Must Be A Number - Please Correct It</source>
        <translation>%1 moet een getal zijn – verbeter het</translation>
    </message>
    <message>
        <source>The %1 Must Be Greater Than 0 - Please Correct It</source>
        <translation>%1 moet groter zijn dan 0 – verbeter het</translation>
    </message>
    <message>
        <source>The %1 Cannot Be Negative - Please Correct It</source>
        <translation>%1 kan niet negatief zijn – verbeter het</translation>
    </message>
    <message>
        <source>The %1 Must Be A Percentage From 0 To Less Than 100 - Please Correct It</source>
        <translation>%1 moet een percentage zijn van 0 tot minder dan 100 – verbeter het</translation>
    </message>
    <message>
        <source>Number Of Pieces</source>
        <translation>Aantal stuks</translation>
    </message>
    <message>
        <source>Finished Length Of One Piece</source>
        <translation>Afgewerkte lengte per stuk</translation>
    </message>
    <message>
        <source>Finished Width</source>
        <translation>Afgewerkte breedte</translation>
    </message>
    <message>
        <source>Hem Or Fringe Allowance</source>
        <translation>Toeslag voor zoom of franje</translation>
    </message>
    <message>
        <source>Extra Length For Sampling</source>
        <translation>Extra lengte voor proefweven</translation>
    </message>
    <message>
        <source>Loom Waste</source>
        <translation>Weefverlies</translation>
    </message>
    <message>
        <source>Ends Per Inch</source>
        <translation>Draden per inch</translation>
    </message>
    <message>
        <source>Ends Per Centimetre</source>
        <translation>Draden per centimeter</translation>
    </message>
    <message>
        <source>Picks Per Inch</source>
        <translation>Inslagen per inch</translation>
    </message>
    <message>
        <source>Picks Per Centimetre</source>
        <translation>Inslagen per centimeter</translation>
    </message>
    <message>
        <source>Take-Up In Length</source>
        <translation>Inweving in de lengte</translation>
    </message>
    <message>
        <source>Shrinkage In Length</source>
        <translation>Krimp in de lengte</translation>
    </message>
    <message>
        <source>Draw-In In Width</source>
        <translation>Versmalling in de breedte</translation>
    </message>
    <message>
        <source>Shrinkage In Width</source>
        <translation>Krimp in de breedte</translation>
    </message>
    <message>
        <source>Ends In One Warp Pattern Repeat</source>
        <translation>Draden in één scheringrapport</translation>
    </message>
    <message>
        <source>The Number Of Pieces Must Be A Whole Number - Please Correct It</source>
        <translation>Het aantal stuks moet een geheel getal zijn – verbeter het</translation>
    </message>
    <message>
        <source>The Ends In One Warp Pattern Repeat Must Be A Whole Number - Please Correct It</source>
        <translation>De draden in één scheringrapport moeten een geheel getal zijn – verbeter het</translation>
    </message>
    <message>
        <source>This Plan Needs More Than %1 Warp Ends - Please Check The Finished Width And The Sett</source>
        <translation>Dit plan heeft meer dan %1 scheringdraden nodig – controleer de afgewerkte breedte en de scheringdichtheid</translation>
    </message>
    <message>
        <source>The Warp Pattern Repeat Is Wider Than The Warp (%1 Ends) - Please Correct It</source>
        <translation>Het scheringrapport is breder dan de schering (%1 draden) – verbeter het</translation>
    </message>
    <message>
        <source>      adding the percentages: %1</source>
        <extracomment>the same figure worked out the shortcut way, by adding the loss percentages</extracomment>
        <translation>      met de percentages opgeteld: %1</translation>
    </message>
    <message>
        <source>Woven length of one piece: %1</source>
        <translation>Geweven lengte van één stuk: %1</translation>
    </message>
    <message>
        <source>Length to weave: %1</source>
        <translation>Te weven lengte: %1</translation>
    </message>
    <message>
        <source>Warp length with loom waste: %1</source>
        <translation>Scheringlengte met weefverlies: %1</translation>
    </message>
    <message>
        <source>Width in the reed: %1</source>
        <translation>Breedte in het riet: %1</translation>
    </message>
    <message>
        <source>Warp ends (rounded up to a whole end): %1</source>
        <translation>Scheringdraden (naar boven afgerond op een hele draad): %1</translation>
    </message>
    <message>
        <source>%1 repeats of %2 ends make %3 ends, not %4: the width in the reed is then %5</source>
        <translation>%1 rapporten van %2 draden geven %3 draden, niet %4: de breedte in het riet is dan %5</translation>
    </message>
    <message numerus="yes">
        <source>Warp pattern: %n repeats of %1 ends</source>
        <translation>
            <numerusform>Schering: %n rapport van %1 draden</numerusform>
            <numerusform>Schering: %n rapporten van %1 draden</numerusform>
        </translation>
    </message>
    <message>
        <source>Width in the reed for %1 ends at the sett: %2</source>
        <translation>Breedte in het riet voor %1 draden bij deze scheringdichtheid: %2</translation>
    </message>
    <message>
        <source>Planned With The Finished-Size Planner:</source>
        <translation>Gepland met Plannen vanaf de eindmaat:</translation>
    </message>
    <message>
        <source>%1 Piece, Each %2 Long And %3 Wide When Finished</source>
        <translation>%1 stuk, elk %2 lang en %3 breed als het klaar is</translation>
    </message>
    <message>
        <source>%1 Pieces, Each %2 Long And %3 Wide When Finished</source>
        <translation>%1 stuks, elk %2 lang en %3 breed als ze klaar zijn</translation>
    </message>
    <message>
        <source>Hems %1 A Piece, Sampling %2, Loom Waste %3</source>
        <translation>Zomen %1 per stuk, proefweven %2, weefverlies %3</translation>
    </message>
    <message>
        <source>Take-Up %1, Shrinkage In Length %2, Draw-In %3, Shrinkage In Width %4</source>
        <translation>Inweving %1, krimp in de lengte %2, versmalling %3, krimp in de breedte %4</translation>
    </message>
    <message>
        <source>Sett %1 Ends Per %2</source>
        <translation>Scheringdichtheid %1 draden per %2</translation>
    </message>
    <message>
        <source>Sett %1 Ends And %2 Picks Per %3</source>
        <translation>Dichtheid %1 draden en %2 inslagen per %3</translation>
    </message>
    <message>
        <source>Woven Length Of A Piece %1 %2, Warp Length With Loom Waste %3 %2, Width In The Reed %4 %2, %5 Ends</source>
        <translation>Geweven lengte van een stuk %1 %2, scheringlengte met weefverlies %3 %2, breedte in het riet %4 %2, %5 draden</translation>
    </message>
</context>
<context>
    <name>FloatCheck</name>
    <message>
        <source>Warp float of %1 ends over picks %2–%3 at end %4 on the back</source>
        <translation>Scheringflottering over %1 inslagen (inslag %2–%3) bij draad %4 aan de achterkant</translation>
    </message>
    <message>
        <source>Warp float of %1 ends over picks %2–%3 at end %4</source>
        <translation>Scheringflottering over %1 inslagen (inslag %2–%3) bij draad %4</translation>
    </message>
    <message>
        <source>Weft float of %1 picks over ends %2–%3 at pick %4 on the back</source>
        <translation>Inslagflottering over %1 draden (draad %2–%3) bij inslag %4 aan de achterkant</translation>
    </message>
    <message>
        <source>Weft float of %1 picks over ends %2–%3 at pick %4</source>
        <translation>Inslagflottering over %1 draden (draad %2–%3) bij inslag %4</translation>
    </message>
</context>
<context>
    <name>GridAccessible</name>
    <message>
        <source>Open the list of yarns</source>
        <translation>De garenlijst openen</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h2&gt;Instructions&lt;/h2&gt;&lt;p&gt;The guide file, %1, was not found.&lt;/p&gt;&lt;p&gt;Carvolin looked for it in:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;&lt;p&gt;Put %1 into one of these places, or install Carvolin again, and choose Instructions once more.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h2&gt;Handleiding&lt;/h2&gt;&lt;p&gt;Het bestand met de handleiding, %1, is niet gevonden.&lt;/p&gt;&lt;p&gt;Carvolin heeft gezocht in:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;&lt;p&gt;Zet %1 op een van deze plekken, of installeer Carvolin opnieuw, en kies dan nog eens Handleiding.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Carvolin stays in %1.</source>
        <translation>De taal van Carvolin blijft %1.</translation>
    </message>
    <message>
        <source>Carvolin will be in %1 from its next start. Close Carvolin and start it again to see it.</source>
        <translation>Vanaf de volgende start is de taal van Carvolin %1. Sluit Carvolin en start het opnieuw om het te zien.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Taal</translation>
    </message>
    <message>
        <source>As The System (%1)</source>
        <translation>Zoals het systeem (%1)</translation>
    </message>
</context>
<context>
    <name>MaterialBill</name>
    <message>
        <source>Yarn Description</source>
        <translation>Garenbeschrijving</translation>
    </message>
    <message>
        <source>Color </source>
        <translation>Kleur </translation>
    </message>
    <message>
        <source>m/kg </source>
        <translation>m/kg </translation>
    </message>
    <message>
        <source>Yield </source>
        <translation>Looplengte </translation>
    </message>
    <message>
        <source>Shots/Ends </source>
        <translation>Inslagen/draden </translation>
    </message>
    <message>
        <source>g/Metre </source>
        <translation>g/meter </translation>
    </message>
    <message>
        <source>Lbs/Yard </source>
        <translation>pond/yard </translation>
    </message>
    <message>
        <source>Total kg </source>
        <translation>Totaal kg </translation>
    </message>
    <message>
        <source>Total Lbs. </source>
        <translation>Totaal pond </translation>
    </message>
    <message>
        <source>Total Cost </source>
        <translation>Totale kosten </translation>
    </message>
    <message>
        <source>Weft Yarns:</source>
        <translation>Inslaggarens:</translation>
    </message>
    <message>
        <source>Weft Totals:</source>
        <translation>Totaal inslag:</translation>
    </message>
    <message>
        <source>Warp Yarns:</source>
        <translation>Scheringgarens:</translation>
    </message>
    <message>
        <source>Warp Totals:</source>
        <translation>Totaal schering:</translation>
    </message>
    <message>
        <source>  Fabric Totals:</source>
        <translation>  Totaal van de stof:</translation>
    </message>
    <message>
        <source>The Weights And Costs Of So Many %1 Are Too Large To Compute - Please Enter Fewer &quot;%1 Woven&quot;</source>
        <translation>De gewichten en kosten van zoveel %1 zijn te groot om te berekenen – voer minder “Geweven %1” in</translation>
    </message>
</context>
<context>
    <name>MaterialCsv</name>
    <message>
        <source>Row</source>
        <translation>Rij</translation>
    </message>
    <message>
        <source>Metres Woven</source>
        <translation>Geweven meter</translation>
    </message>
    <message>
        <source>Yards Woven</source>
        <translation>Geweven yards</translation>
    </message>
    <message>
        <source>Weft Yarn</source>
        <translation>Inslaggaren</translation>
    </message>
    <message>
        <source>Weft Totals</source>
        <translation>Totaal inslag</translation>
    </message>
    <message>
        <source>Warp Yarn</source>
        <translation>Scheringgaren</translation>
    </message>
    <message>
        <source>Warp Totals</source>
        <translation>Totaal schering</translation>
    </message>
    <message>
        <source>Fabric Totals</source>
        <translation>Totaal van de stof</translation>
    </message>
</context>
<context>
    <name>Money</name>
    <message>
        <source>Dollar</source>
        <translation>Dollar</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>Pound</source>
        <extracomment>the money of Britain</extracomment>
        <translation>Pond sterling</translation>
    </message>
    <message>
        <source>Krona, Krone</source>
        <translation>Kroon</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <translation>Zwitserse frank</translation>
    </message>
    <message>
        <source>Yen</source>
        <translation>Yen</translation>
    </message>
</context>
<context>
    <name>NumberBoxes</name>
    <message>
        <source>%1 Grams On Hand</source>
        <translation>%1 gram in voorraad</translation>
    </message>
    <message>
        <source>%1 Ounces On Hand</source>
        <translation>%1 ounces in voorraad</translation>
    </message>
    <message>
        <source>%1 Kilograms On Hand</source>
        <translation>%1 kilogram in voorraad</translation>
    </message>
    <message>
        <source>%1 Pounds On Hand</source>
        <translation>%1 pond in voorraad</translation>
    </message>
    <message>
        <source>%1 Picks Per Centimetre</source>
        <translation>%1 inslagen per centimeter</translation>
    </message>
    <message>
        <source>%1 Picks Per Inch</source>
        <translation>%1 inslagen per inch</translation>
    </message>
    <message>
        <source>%1 Ends Per Centimetre</source>
        <translation>%1 draden per centimeter</translation>
    </message>
    <message>
        <source>%1 Ends Per Inch</source>
        <translation>%1 draden per inch</translation>
    </message>
    <message>
        <source>%1 Metres Per Kilogram</source>
        <translation>%1 meter per kilogram</translation>
    </message>
    <message>
        <source>%1 Yards Per Pound</source>
        <translation>%1 yards per pond</translation>
    </message>
    <message>
        <source>%1 Per Kilogram</source>
        <extracomment>%1 is a price with its currency sign, as &quot;$12.50&quot;</extracomment>
        <translation>%1 per kilogram</translation>
    </message>
    <message>
        <source>%1 Per Pound</source>
        <translation>%1 per pond</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>a word the weaver may type after a count of warp ends (&quot;20 ends&quot;), lower case</extracomment>
        <translation>draad</translation>
    </message>
    <message>
        <source>ends</source>
        <translation>draden</translation>
    </message>
    <message>
        <source>thread</source>
        <extracomment>a word the weaver may type after a count of threads (&quot;20 threads&quot;), lower case</extracomment>
        <translation>draad</translation>
    </message>
    <message>
        <source>threads</source>
        <translation>draden</translation>
    </message>
    <message>
        <source>repeat</source>
        <extracomment>a word the weaver may type after a count of pattern repeats (&quot;10 repeats&quot;), lower case</extracomment>
        <translation>rapport</translation>
    </message>
    <message>
        <source>repeats</source>
        <translation>rapporten</translation>
    </message>
    <message>
        <source>shot</source>
        <extracomment>a word the weaver may type after a count of weft shots (&quot;6 shots&quot;), lower case</extracomment>
        <translation>inslag</translation>
    </message>
    <message>
        <source>shots</source>
        <translation>inslagen</translation>
    </message>
    <message>
        <source>pick</source>
        <extracomment>a word the weaver may type after a count of picks (&quot;24 picks&quot;), lower case</extracomment>
        <translation>inslag</translation>
    </message>
    <message>
        <source>picks</source>
        <translation>inslagen</translation>
    </message>
    <message>
        <source>yarn</source>
        <extracomment>a word the weaver may type after a count of yarns (&quot;3 yarns&quot;), lower case</extracomment>
        <translation>garen</translation>
    </message>
    <message>
        <source>yarns</source>
        <translation>garens</translation>
    </message>
</context>
<context>
    <name>NumberEntry</name>
    <message>
        <source>%1: &quot;%2&quot; Is Not A Number</source>
        <translation>%1: “%2” is geen getal</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; - Please Type The Number Without Separating Its Thousands</source>
        <translation>%1: “%2” – typ het getal zonder scheidingstekens voor duizendtallen</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; Could Be %3 Or %4 - Please Write A Decimal Point (%3)</source>
        <translation>%1: “%2” kan %3 of %4 zijn – schrijf een decimaalteken (%3)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; Is Not A Number - Please Type The Number Alone</source>
        <translation>%1: “%2” is geen getal – typ alleen het getal</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; Is Not A Number - Please Type The Number Alone Or Followed By &quot;%3&quot;</source>
        <extracomment>%3 is a unit word the box also takes after its figure, as &quot;yds&quot;</extracomment>
        <translation>%1: “%2” is geen getal – typ alleen het getal, eventueel gevolgd door “%3”</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; Is Too Large</source>
        <translation>%1: “%2” is te groot</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; - Please Enter A Number Greater Than 0</source>
        <translation>%1: “%2” – voer een getal groter dan 0 in</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; - Please Enter 0 Or More</source>
        <translation>%1: “%2” – voer 0 of meer in</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; - Please Enter No More Than %3</source>
        <translation>%1: “%2” – voer niet meer dan %3 in</translation>
    </message>
    <message>
        <source>%1: Is That Right?</source>
        <extracomment>%1 is the figure with its unit, as &quot;250 Ends Per Inch&quot;</extracomment>
        <translation>%1: klopt dat?</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; Is Too Large - Please Enter No More Than %3</source>
        <translation>%1: “%2” is te groot – voer niet meer dan %3 in</translation>
    </message>
</context>
<context>
    <name>PrinterSurface</name>
    <message>
        <source>No Printer Is Available, So Nothing Was Printed - Please Set Up A Printer, Or Use &quot;Save As PDF&quot; To Keep The %1 As A File</source>
        <extracomment>%1 names the sheet, as &quot;List Of Materials&quot;</extracomment>
        <translation>Er is geen printer beschikbaar, dus er is niets afgedrukt – stel een printer in, of gebruik “Opslaan als PDF” om “%1” als bestand te bewaren</translation>
    </message>
    <message>
        <source>The %1 Could Not Be Printed - Please Check That The Printer Is On And Ready, Then Print Again, Or Use &quot;Save As PDF&quot;</source>
        <extracomment>%1 names the sheet, as &quot;List Of Materials&quot;</extracomment>
        <translation>“%1” kon niet worden afgedrukt – controleer of de printer aan staat en klaar is en druk opnieuw af, of gebruik “Opslaan als PDF”</translation>
    </message>
    <message>
        <source>The %1 Could Not Be Written To:
%2

Please Choose Another Folder Or File Name And Save Again</source>
        <extracomment>%1 names the sheet, as &quot;List Of Materials&quot;</extracomment>
        <translation>“%1” kon niet worden geschreven naar:
%2

Kies een andere map of bestandsnaam en sla opnieuw op</translation>
    </message>
</context>
<context>
    <name>PrintoutLayout</name>
    <message>
        <source>Liftplan</source>
        <translation>Hefplan</translation>
    </message>
    <message>
        <source>%1 Treadles, Tie-Up In The Top Right Corner, Treadling Down The Right</source>
        <translation>%1 trappers, opbinding rechtsboven, trapvolgorde rechts naar beneden</translation>
    </message>
    <message>
        <source>Threading Along The Top: %1 Shafts, %2 Ends; %3: %4 Picks; Rising Shed</source>
        <extracomment>%3 is &quot;Liftplan&quot; or the treadles and where the tie-up and treadling are drawn</extracomment>
        <translation>Inrijging bovenaan: %1 schachten, %2 draden; %3: %4 inslagen; stijgende sprong</translation>
    </message>
    <message>
        <source>Threading Along The Top: %1 Shafts, %2 Ends; %3: %4 Picks; Sinking Shed</source>
        <translation>Inrijging bovenaan: %1 schachten, %2 draden; %3: %4 inslagen; dalende sprong</translation>
    </message>
    <message>
        <source>The Design&apos;s Draft</source>
        <translation>Het weefpatroon van het ontwerp</translation>
    </message>
    <message>
        <source>Fabric Preview - %1 - Actual Size</source>
        <translation>Voorbeeld van de stof – %1 – werkelijke grootte</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Schering</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Inslag</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>Reed Width - %1</source>
        <translation>Rietbreedte – %1</translation>
    </message>
    <message>
        <source>Weft Repeat: </source>
        <translation>Inslagrapport: </translation>
    </message>
    <message>
        <source>Weft Shots / %1: </source>
        <translation>Inslagen / %1: </translation>
    </message>
    <message>
        <source>Warp Waste - %1:</source>
        <translation>Scheringverlies – %1:</translation>
    </message>
    <message>
        <source>Warp To Wind - %1: </source>
        <translation>Scheerlengte – %1: </translation>
    </message>
    <message>
        <source>Total Warp Ends: </source>
        <translation>Totaal aantal draden: </translation>
    </message>
    <message>
        <source>Sett - Ends Per %1: </source>
        <translation>Scheringdichtheid – draden per %1: </translation>
    </message>
    <message>
        <source>Wt &amp; Cost For %1 %2</source>
        <extracomment>the weight and cost of the yarns for the woven length: %1 the figure, %2 &quot;Yards&quot; or &quot;Metres&quot;</extracomment>
        <translation>Gewicht &amp; kosten voor %1 %2</translation>
    </message>
</context>
<context>
    <name>ProjectAverages</name>
    <message>
        <source>your %1: %2 over %3 projects</source>
        <extracomment>&quot;your linen, plain weave: 11.5 % over 4 projects&quot;; %1 names the yarn, fibre or weave alike</extracomment>
        <translation>jouw %1: %2 over %3 projecten</translation>
    </message>
</context>
<context>
    <name>ProjectLink</name>
    <message>
        <source>The File %1 That Links The Design To Its Project Could Not Be Written (%2)</source>
        <translation>Het bestand %1 dat het ontwerp aan zijn project koppelt, kon niet worden geschreven (%2)</translation>
    </message>
</context>
<context>
    <name>ProjectPhoto</name>
    <message>
        <source>The File %1 Is Not A PNG Or JPEG Picture, So It Was Not Added</source>
        <translation>Het bestand %1 is geen PNG- of JPEG-afbeelding, dus het is niet toegevoegd</translation>
    </message>
    <message>
        <source>The Picture %1 Cannot Be Read (%2), So It Was Not Added</source>
        <translation>De afbeelding %1 kan niet worden gelezen (%2), dus ze is niet toegevoegd</translation>
    </message>
    <message>
        <source>The Picture %1 Could Not Be Made Ready To Keep (%2), So It Was Not Added</source>
        <translation>De afbeelding %1 kon niet klaargemaakt worden om te bewaren (%2), dus ze is niet toegevoegd</translation>
    </message>
</context>
<context>
    <name>ProjectRecord</name>
    <message>
        <source>Width In The Reed</source>
        <translation>Breedte in het riet</translation>
    </message>
    <message>
        <source>Width In The Reed - Inches</source>
        <translation>Breedte in het riet – inches</translation>
    </message>
    <message>
        <source>Width In The Reed - Centimetres</source>
        <translation>Breedte in het riet – centimeters</translation>
    </message>
    <message>
        <source>Picks Per Inch Measured</source>
        <translation>Gemeten inslagen per inch</translation>
    </message>
    <message>
        <source>Picks Per Centimetre Measured</source>
        <translation>Gemeten inslagen per centimeter</translation>
    </message>
    <message>
        <source>Length Woven Under Tension</source>
        <translation>Geweven lengte onder spanning</translation>
    </message>
    <message>
        <source>Length Woven Under Tension - Inches</source>
        <translation>Geweven lengte onder spanning – inches</translation>
    </message>
    <message>
        <source>Length Woven Under Tension - Centimetres</source>
        <translation>Geweven lengte onder spanning – centimeters</translation>
    </message>
    <message>
        <source>Width Off The Loom</source>
        <translation>Breedte na afsnijden</translation>
    </message>
    <message>
        <source>Width Off The Loom - Inches</source>
        <translation>Breedte na afsnijden – inches</translation>
    </message>
    <message>
        <source>Width Off The Loom - Centimetres</source>
        <translation>Breedte na afsnijden – centimeters</translation>
    </message>
    <message>
        <source>Length Off The Loom</source>
        <translation>Lengte na afsnijden</translation>
    </message>
    <message>
        <source>Length Off The Loom - Inches</source>
        <translation>Lengte na afsnijden – inches</translation>
    </message>
    <message>
        <source>Length Off The Loom - Centimetres</source>
        <translation>Lengte na afsnijden – centimeters</translation>
    </message>
    <message>
        <source>Width After Wet Finishing</source>
        <translation>Breedte na natte afwerking</translation>
    </message>
    <message>
        <source>Width After Wet Finishing - Inches</source>
        <translation>Breedte na natte afwerking – inches</translation>
    </message>
    <message>
        <source>Width After Wet Finishing - Centimetres</source>
        <translation>Breedte na natte afwerking – centimeters</translation>
    </message>
    <message>
        <source>Length After Wet Finishing</source>
        <translation>Lengte na natte afwerking</translation>
    </message>
    <message>
        <source>Length After Wet Finishing - Inches</source>
        <translation>Lengte na natte afwerking – inches</translation>
    </message>
    <message>
        <source>Length After Wet Finishing - Centimetres</source>
        <translation>Lengte na natte afwerking – centimeters</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Off The Loom</source>
        <translation>Van het getouw</translation>
    </message>
    <message>
        <source>Warped</source>
        <translation>Geschoren</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Gepland</translation>
    </message>
    <message>
        <source>Take-Up In Length</source>
        <translation>Inweving in de lengte</translation>
    </message>
    <message>
        <source>Shrinkage In Length</source>
        <translation>Krimp in de lengte</translation>
    </message>
    <message>
        <source>Draw-In In Width</source>
        <translation>Versmalling in de breedte</translation>
    </message>
    <message>
        <source>Shrinkage In Width</source>
        <translation>Krimp in de breedte</translation>
    </message>
    <message>
        <source>The %1 Must Be A Number - &quot;%2&quot; Was Not Stored</source>
        <translation>%1 moet een getal zijn – “%2” is niet opgeslagen</translation>
    </message>
    <message>
        <source>The %1 Cannot Be Negative - Please Measure It Again; &quot;%2&quot; Was Not Stored</source>
        <translation>%1 kan niet negatief zijn – meet opnieuw; “%2” is niet opgeslagen</translation>
    </message>
    <message>
        <source>The %1 Must Be Greater Than 0 - Leave The Box Blank When It Was Not Measured</source>
        <translation>%1 moet groter zijn dan 0 – laat het vak leeg als er niet gemeten is</translation>
    </message>
    <message>
        <source>The %1 (%2 %3) Is Larger Than The %4 (%5 %3). %6 Please Check Both; Nothing Was Stored.</source>
        <translation>%1 (%2 %3) is groter dan “%4” (%5 %3). %6 Controleer beide; er is niets opgeslagen.</translation>
    </message>
    <message>
        <source>Planned Width In The Reed</source>
        <translation>Geplande breedte in het riet</translation>
    </message>
    <message>
        <source>A Cloth Cannot Come Out Wider Than It Was Sleyed.</source>
        <translation>Een stof kan niet breder worden dan hij in het riet stond.</translation>
    </message>
    <message>
        <source>A Cloth Cannot Come Out Longer Than It Was Woven.</source>
        <translation>Een stof kan niet langer worden dan hij geweven is.</translation>
    </message>
    <message>
        <source>The Set Aside Of %1 Takes The %2 Of It, From 0 Up, Like 0.25 - &quot;%3&quot; Was Not Stored</source>
        <translation>Bij apart gelegd voor %1 vul je het aantal %2 in, vanaf 0, zoals 0,25 – “%3” is niet opgeslagen</translation>
    </message>
    <message>
        <source>The Left Of %1 Takes The %2 Of It, From 0 Up, Like 0.25 - &quot;%3&quot; Was Not Stored</source>
        <translation>Bij over van %1 vul je het aantal %2 in, vanaf 0, zoals 0,25 – “%3” is niet opgeslagen</translation>
    </message>
    <message>
        <source>More Of %1 Is Left (%2 %4) Than Was Set Aside For The Cloth (%3 %4) - Please Check Both; Nothing Was Stored</source>
        <translation>Er is meer van %1 over (%2 %4) dan voor de stof apart gelegd was (%3 %4) – controleer beide; er is niets opgeslagen</translation>
    </message>
</context>
<context>
    <name>ProjectSheet</name>
    <message>
        <source>%1 per %2</source>
        <extracomment>a figure per length unit on the project sheet: &quot;12 per in&quot;</extracomment>
        <translation>%1 per %2</translation>
    </message>
    <message>
        <source>The Plan (From The Planner)</source>
        <translation>Het plan (uit Plannen vanaf de eindmaat)</translation>
    </message>
    <message>
        <source>The Plan (From The Construction)</source>
        <translation>Het plan (uit de opbouw)</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Stuks</translation>
    </message>
    <message>
        <source>Finished Size Of One Piece</source>
        <translation>Eindmaat van één stuk</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Hem Or Fringe / Sampling / Loom Waste</source>
        <translation>Zoom of franje / proefweven / weefverlies</translation>
    </message>
    <message>
        <source>Width In The Reed</source>
        <translation>Breedte in het riet</translation>
    </message>
    <message>
        <source>Length To Weave</source>
        <translation>Te weven lengte</translation>
    </message>
    <message>
        <source>Sett / Picks</source>
        <translation>Scheringdichtheid / inslagen</translation>
    </message>
    <message>
        <source>Project: %1</source>
        <translation>Project: %1</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Weave</source>
        <translation>Binding</translation>
    </message>
    <message>
        <source>Planned / Warped</source>
        <translation>Gepland / geschoren</translation>
    </message>
    <message>
        <source>Off The Loom / Finished</source>
        <translation>Van het getouw / klaar</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Gemeten</translation>
    </message>
    <message>
        <source>Picks Measured</source>
        <translation>Gemeten inslagen</translation>
    </message>
    <message>
        <source>Length Woven Under Tension</source>
        <translation>Geweven lengte onder spanning</translation>
    </message>
    <message>
        <source>Off The Loom, Relaxed</source>
        <translation>Van het getouw, ontspannen</translation>
    </message>
    <message>
        <source>%1 wide, %2 long</source>
        <translation>%1 breed, %2 lang</translation>
    </message>
    <message>
        <source>After Wet Finishing</source>
        <translation>Na natte afwerking</translation>
    </message>
    <message>
        <source>Real Figures</source>
        <translation>Werkelijke getallen</translation>
    </message>
    <message>
        <source>Planned</source>
        <extracomment>column headings of the real figures</extracomment>
        <translation>Gepland</translation>
    </message>
    <message>
        <source>Real</source>
        <translation>Werkelijk</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Verschil</translation>
    </message>
    <message>
        <source>Yarns</source>
        <translation>Garens</translation>
    </message>
    <message>
        <source>Bill Asked</source>
        <extracomment>column headings of the yarns&apos; weights</extracomment>
        <translation>Volgens materiaallijst</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Gebruikt</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Warp: %1</source>
        <translation>Schering: %1</translation>
    </message>
    <message>
        <source>Weft: %1</source>
        <translation>Inslag: %1</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
</context>
<context>
    <name>ProjectStore</name>
    <message>
        <source>The yarn bank copied to holds project records of its own</source>
        <translation>De garenbank waarnaar gekopieerd wordt, heeft al eigen projectlogboeken</translation>
    </message>
    <message>
        <source>Someone Else Deleted This Project Since You Read It, So Nothing Was Saved.

Your Figures Are Still In The Window: Save Again To Keep Them As A New Record.</source>
        <translation>Iemand anders heeft dit project verwijderd sinds je het las, dus er is niets opgeslagen.

Je getallen staan nog in het venster: sla opnieuw op om ze als nieuw logboek te bewaren.</translation>
    </message>
    <message>
        <source>Someone Else Changed The Project &quot;%1&quot; Since You Read It, So Nothing Was Saved.

Please Close The Record, Open It Again To See Their Figures, And Enter Yours Again If They Are Still Right.</source>
        <translation>Iemand anders heeft het project “%1” gewijzigd sinds je het las, dus er is niets opgeslagen.

Sluit het logboek, open het opnieuw om hun getallen te zien, en vul de jouwe opnieuw in als die nog kloppen.</translation>
    </message>
</context>
<context>
    <name>PutUpStore</name>
    <message>
        <source>%1 cone of %2</source>
        <translation>%1 klos van %2</translation>
    </message>
    <message>
        <source>%1 cones of %2</source>
        <translation>%1 klossen van %2</translation>
    </message>
    <message>
        <source>%1 skein of %2</source>
        <translation>%1 streng van %2</translation>
    </message>
    <message>
        <source>%1 skeins of %2</source>
        <translation>%1 strengen van %2</translation>
    </message>
    <message>
        <source>%1 tube of %2</source>
        <translation>%1 huls van %2</translation>
    </message>
    <message>
        <source>%1 tubes of %2</source>
        <translation>%1 hulzen van %2</translation>
    </message>
    <message>
        <source>The &quot;Put-Up&quot; Box Takes The Weight Of One Cone, Skein Or Tube As The Yarn Is Sold, With Its Unit, Like 250 g cone, 1 lb skein Or 8 oz tube, From 1 g To 100 lb - &quot;%1&quot; Was Not Stored</source>
        <extracomment>the examples 250 g cone, 1 lb skein and 8 oz tube are typed as shown: the box takes these words</extracomment>
        <translation>Het vak “Opmaak” neemt het gewicht van één klos, streng of huls zoals het garen verkocht wordt, met de eenheid, getypt als 250 g cone, 1 lb skein of 8 oz tube, van 1 g tot 100 lb – “%1” is niet opgeslagen</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Toont hulp bij de opdrachtregelopties.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Toont hulp, met de opties die bij Qt horen.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Gebruik: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opties]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Details tonen...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Details verbergen...</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
</context>
<context>
    <name>RecordSet</name>
    <message>
        <source>The file %1 is not a yarn database: %2</source>
        <translation>Het bestand %1 is geen garendatabase: %2</translation>
    </message>
    <message>
        <source>The Table %1 Could Not Be Read.</source>
        <extracomment>%1 is the table&apos;s stored name, Yarns or Suppliers</extracomment>
        <translation>De tabel %1 kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server Cannot Be Reached, So %1. Anything You Typed Is Still On Screen; Try Again When The Server Is Back, And The Program Will Connect Again.</source>
        <extracomment>%1 is what did not happen, such as &quot;The Yarn Was Not Saved&quot;</extracomment>
        <translation>De server van de garenbank is niet bereikbaar, dus: %1. Alles wat je hebt getypt staat nog op het scherm; probeer het opnieuw als de server terug is, dan maakt het programma weer verbinding.</translation>
    </message>
</context>
<context>
    <name>RecoveryFile</name>
    <message>
        <source>Untitled</source>
        <extracomment>the name of a design not yet saved</extracomment>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>De map %1 kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The recovery file in %1 could not be locked.</source>
        <translation>Het herstelbestand in %1 kon niet worden vergrendeld.</translation>
    </message>
</context>
<context>
    <name>ServerLocation</name>
    <message>
        <source>A Yarn Bank Server Is Given As postgresql://user@host:5432/database; &quot;%1&quot; Does Not Start With postgresql://.</source>
        <translation>Een server voor de garenbank wordt opgegeven als postgresql://gebruiker@host:5432/database; “%1” begint niet met postgresql://.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; Is Not A Connection Address The Program Can Read: %2</source>
        <translation>“%1” is geen verbindingsadres dat het programma kan lezen: %2</translation>
    </message>
    <message>
        <source>The Address Holds A Password, Which Is Refused: A Password On The Command Line Can Be Read By Others And Stays In The Shell&apos;s History. Leave It Out; The Program Takes It From ~/.pgpass Or Asks For It Once.</source>
        <translation>Het adres bevat een wachtwoord, en dat wordt geweigerd: een wachtwoord op de opdrachtregel kan door anderen gelezen worden en blijft in de geschiedenis van de shell staan. Laat het weg; het programma haalt het uit ~/.pgpass of vraagt er één keer om.</translation>
    </message>
    <message>
        <source>The Address &quot;%1&quot; Needs A User, A Host And A Database, As In postgresql://weaver@studio:5432/yarnbank.</source>
        <translation>Het adres “%1” heeft een gebruiker, een host en een database nodig, zoals in postgresql://wever@atelier:5432/garenbank.</translation>
    </message>
    <message>
        <source>The Address Has A Setting &quot;%1&quot; The Program Does Not Use; Only sslmode Can Be Given.</source>
        <translation>Het adres heeft een instelling “%1” die het programma niet gebruikt; alleen sslmode kan worden opgegeven.</translation>
    </message>
    <message>
        <source>The TLS Choice &quot;%1&quot; Is Not One Of %2.</source>
        <translation>De TLS-keuze “%1” is niet een van %2.</translation>
    </message>
    <message>
        <source>%1 (port %2)</source>
        <extracomment>a server: its host name and its port</extracomment>
        <translation>%1 (poort %2)</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Answered: Everything Is In Order.</source>
        <translation>De server van de garenbank %1 heeft geantwoord: alles is in orde.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Cannot Be Reached. Check That The Server Is Running And That The Host Name And Port Are Right, Then Try Again.</source>
        <translation>De server van de garenbank %1 is niet bereikbaar. Controleer of de server draait en of de hostnaam en de poort kloppen, en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Needs A Password For %2, And None Was Given.</source>
        <translation>De server van de garenbank %1 heeft een wachtwoord nodig voor %2, en er is er geen gegeven.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Did Not Accept The User Name %2 With That Password. Check Both And Try Again.</source>
        <translation>De server van de garenbank %1 heeft de gebruikersnaam %2 met dat wachtwoord niet aangenomen. Controleer beide en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Has No Database Named %2. Check The Name, Or Ask The Studio&apos;s Administrator To Create It.</source>
        <translation>De server van de garenbank %1 heeft geen database met de naam %2. Controleer de naam, of vraag de beheerder van het atelier om hem aan te maken.</translation>
    </message>
    <message>
        <source>The Database %1 On %2 Is Not A Yarn Bank: %3 It Has Been Left Exactly As It Is; Choose Another Database.</source>
        <translation>De database %1 op %2 is geen garenbank: %3 Hij is precies gelaten zoals hij is; kies een andere database.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Does Not Offer TLS, But The Connection Requires It. Ask The Administrator To Turn On TLS, Or Choose &quot;prefer&quot; Or &quot;disable&quot; On A Trusted Network.</source>
        <translation>De server van de garenbank %1 biedt geen TLS aan, maar de verbinding vereist het. Vraag de beheerder om TLS aan te zetten, of kies “prefer” of “disable” op een vertrouwd netwerk.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Refused The Connection: %2</source>
        <translation>De server van de garenbank %1 heeft de verbinding geweigerd: %2</translation>
    </message>
    <message>
        <source>The database holds no yarn bank yet.</source>
        <translation>De database bevat nog geen garenbank.</translation>
    </message>
    <message>
        <source>It holds tables that are not a yarn bank&apos;s: %1.</source>
        <translation>Hij bevat tabellen die niet bij een garenbank horen: %1.</translation>
    </message>
    <message>
        <source>It holds the tables %1, but not Yarns and Suppliers.</source>
        <translation>Hij bevat de tabellen %1, maar niet Yarns en Suppliers.</translation>
    </message>
    <message>
        <source>The table %1 does not have the column &quot;%2&quot; in its place.</source>
        <translation>De tabel %1 heeft de kolom “%2” niet op zijn plaats.</translation>
    </message>
    <message>
        <source>Password For %1 On The Yarn Bank Server %2 (Database %3):</source>
        <translation>Wachtwoord voor %1 op de server van de garenbank %2 (database %3):</translation>
    </message>
    <message>
        <source>Yarn Bank Server Password</source>
        <translation>Wachtwoord van de garenbankserver</translation>
    </message>
    <message>
        <source>This Computer&apos;s Yarn Bank %1 Cannot Be Read: %2</source>
        <translation>De garenbank van deze computer, %1, kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>The Yarn Swatches In This Computer&apos;s Yarn Bank %1 Cannot Be Read, So Nothing Was Copied: %2</source>
        <translation>De kleurstalen in de garenbank van deze computer, %1, kunnen niet worden gelezen, dus er is niets gekopieerd: %2</translation>
    </message>
    <message>
        <source>The Quantities On Hand In This Computer&apos;s Yarn Bank %1 Cannot Be Read, So Nothing Was Copied: %2</source>
        <translation>De hoeveelheden in voorraad in de garenbank van deze computer, %1, kunnen niet worden gelezen, dus er is niets gekopieerd: %2</translation>
    </message>
    <message>
        <source>The Put-Ups Of The Yarns In This Computer&apos;s Yarn Bank %1 Cannot Be Read, So Nothing Was Copied: %2</source>
        <translation>De opmaak van de garens in de garenbank van deze computer, %1, kan niet worden gelezen, dus er is niets gekopieerd: %2</translation>
    </message>
    <message>
        <source>The Yarn Bank Server Cannot Be Reached, So Nothing Was Copied. Try Again When It Is Back.</source>
        <translation>De server van de garenbank is niet bereikbaar, dus er is niets gekopieerd. Probeer het opnieuw als hij terug is.</translation>
    </message>
    <message>
        <source>The Server&apos;s Database Is Not A Yarn Bank, So Nothing Was Copied: %1</source>
        <translation>De database van de server is geen garenbank, dus er is niets gekopieerd: %1</translation>
    </message>
    <message>
        <source>Nothing Was Copied: The Server Refused The Copy (%1).</source>
        <translation>Er is niets gekopieerd: de server heeft het kopiëren geweigerd (%1).</translation>
    </message>
    <message>
        <source>Nothing Was Copied: %1</source>
        <translation>Er is niets gekopieerd: %1</translation>
    </message>
    <message>
        <source>The Shared Yarn Bank Already Holds %1 Yarns And %2 Suppliers, So Nothing Was Copied: A Copy Goes Only Into An Empty Yarn Bank, So That No One&apos;s Yarns Are Mixed Or Overwritten.</source>
        <translation>De gedeelde garenbank bevat al %1 garens en %2 leveranciers, dus er is niets gekopieerd: er wordt alleen naar een lege garenbank gekopieerd, zodat niemands garens vermengd of overschreven worden.</translation>
    </message>
    <message>
        <source>a quantity on hand was already there</source>
        <translation>er was al een hoeveelheid in voorraad</translation>
    </message>
    <message>
        <source>%1 Yarns And %2 Suppliers Were Copied To The Shared Yarn Bank.</source>
        <translation>%1 garens en %2 leveranciers zijn naar de gedeelde garenbank gekopieerd.</translation>
    </message>
    <message>
        <source>%1 Yarns, %2 Suppliers And %3 Swatches Were Copied To The Shared Yarn Bank.</source>
        <translation>%1 garens, %2 leveranciers en %3 kleurstalen zijn naar de gedeelde garenbank gekopieerd.</translation>
    </message>
</context>
<context>
    <name>ShownFigures</name>
    <message>
        <source>Centimetres</source>
        <translation>centimeters</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>inches</translation>
    </message>
    <message>
        <source>Centimetre</source>
        <translation>centimeter</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>inch</translation>
    </message>
    <message>
        <source>Metre</source>
        <translation>meter</translation>
    </message>
    <message>
        <source>Yard</source>
        <translation>yard</translation>
    </message>
    <message>
        <source>Kilogram</source>
        <translation>kilogram</translation>
    </message>
    <message>
        <source>Pound</source>
        <translation>pond</translation>
    </message>
    <message>
        <source>Metres Per Kilogram</source>
        <translation>meter per kilogram</translation>
    </message>
    <message>
        <source>Yards Per Pound</source>
        <translation>yards per pond</translation>
    </message>
</context>
<context>
    <name>StashActions</name>
    <message>
        <source>Yarn %1</source>
        <translation>Garen %1</translation>
    </message>
    <message>
        <source>The Quantities On Hand Could Not Be Stored (%1), So Nothing Was Changed.</source>
        <translation>De hoeveelheden in voorraad konden niet worden bewaard (%1), dus er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The Quantities On Hand Could Not Be Read From The Yarn Bank (%1).</source>
        <translation>De hoeveelheden in voorraad konden niet uit de garenbank worden gelezen (%1).</translation>
    </message>
    <message>
        <source>The Put-Ups Of The Yarns Could Not Be Read From The Yarn Bank (%1).</source>
        <translation>De opmaak van de garens kon niet uit de garenbank worden gelezen (%1).</translation>
    </message>
    <message>
        <source>Shopping List</source>
        <translation>Inkooplijst</translation>
    </message>
    <message>
        <source>The Suppliers Could Not Be Read From The Yarn Bank (%1).</source>
        <translation>De leveranciers konden niet uit de garenbank worden gelezen (%1).</translation>
    </message>
    <message>
        <source>Stash Report</source>
        <translation>Voorraadoverzicht</translation>
    </message>
    <message>
        <source>The Stash Could Not Be Read From The Yarn Bank (%1).</source>
        <translation>De garenvoorraad kon niet uit de garenbank worden gelezen (%1).</translation>
    </message>
    <message>
        <source>S&amp;hopping List…</source>
        <translation>In&amp;kooplijst…</translation>
    </message>
    <message>
        <source>S&amp;tash Report…</source>
        <translation>&amp;Voorraadoverzicht…</translation>
    </message>
    <message>
        <source>Nothing Was Taken From The Stash: %1</source>
        <translation>Er is niets uit de garenvoorraad genomen: %1</translation>
    </message>
    <message>
        <source>Nothing Was Taken From The Stash: No Quantity On Hand Is Recorded For The Yarns Of This Cloth. Enter What You Have On The Yarn Bank Page, In &quot;On Hand&quot;.</source>
        <translation>Er is niets uit de garenvoorraad genomen: voor de garens van deze stof is geen hoeveelheid in voorraad vastgelegd. Vul op de pagina van de garenbank bij “In voorraad” in wat je hebt.</translation>
    </message>
    <message>
        <source>Take These From The Stash For %1?

%2</source>
        <translation>Deze hoeveelheden voor %1 uit de garenvoorraad nemen?

%2</translation>
    </message>
    <message>
        <source>

There Is Not Enough Of These, So They Will Stop At 0:
%1</source>
        <translation>

Hiervan is niet genoeg, dus ze stoppen bij 0:
%1</translation>
    </message>
    <message>
        <source>

No Quantity Is Recorded For These, So Nothing Is Taken:
%1</source>
        <translation>

Hiervoor is geen hoeveelheid vastgelegd, dus er wordt niets genomen:
%1</translation>
    </message>
    <message>
        <source>Taken From The Stash. These Stopped At 0, So You Will Need More:
%1

Edit &gt; Undo Puts The Quantities Back.</source>
        <translation>Uit de garenvoorraad genomen. Deze zijn bij 0 gestopt, dus je hebt meer nodig:
%1

Bewerken &gt; Ongedaan maken zet de hoeveelheden terug.</translation>
    </message>
</context>
<context>
    <name>StashLists</name>
    <message>
        <source>%1 - %2</source>
        <extracomment>column heading: %1 is what the column holds, %2 its unit, as &quot;Needed - lb&quot;</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>To Buy +%1%</source>
        <translation>Te kopen +%1%</translation>
    </message>
    <message>
        <source>To Buy</source>
        <translation>Te kopen</translation>
    </message>
    <message>
        <source>Too Large To Compute - Please Enter Fewer &quot;Metres Woven&quot;</source>
        <translation>Te groot om te berekenen – voer minder “Geweven meter” in</translation>
    </message>
    <message>
        <source>Too Large To Compute - Please Enter Fewer &quot;Yards Woven&quot;</source>
        <translation>Te groot om te berekenen – voer minder “Geweven yards” in</translation>
    </message>
    <message>
        <source>No Supplier Recorded</source>
        <translation>Geen leverancier vastgelegd</translation>
    </message>
    <message>
        <source>Yarn Needed For %1</source>
        <extracomment>%1 is a length of cloth with its unit, as &quot;10 Yards&quot;</extracomment>
        <translation>Garen nodig voor %1</translation>
    </message>
    <message>
        <source>Yarn</source>
        <translation>Garen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Needed</source>
        <translation>Nodig</translation>
    </message>
    <message>
        <source>On Hand</source>
        <translation>In voorraad</translation>
    </message>
    <message>
        <source>Put-Ups To Buy</source>
        <translation>Te kopen opmaak</translation>
    </message>
    <message>
        <source>Cost To Buy</source>
        <translation>Kosten te kopen</translation>
    </message>
    <message>
        <source>Total To Buy:</source>
        <translation>Totaal te kopen:</translation>
    </message>
    <message>
        <source>Shopping List</source>
        <translation>Inkooplijst</translation>
    </message>
    <message>
        <source>Put-Ups</source>
        <translation>Opmaak</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Phone: %1</source>
        <translation>Telefoon: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>Total For %1:</source>
        <translation>Totaal voor %1:</translation>
    </message>
    <message>
        <source>Stash Report</source>
        <translation>Voorraadoverzicht</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Leverancier</translation>
    </message>
    <message>
        <source>Counted</source>
        <extracomment>column heading: the day the yarn on hand was last counted</extracomment>
        <translation>Geteld op</translation>
    </message>
    <message>
        <source>Total Value:</source>
        <translation>Totale waarde:</translation>
    </message>
</context>
<context>
    <name>StashPrint</name>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
</context>
<context>
    <name>StashStore</name>
    <message>
        <source>Someone Else Changed The Quantity On Hand Of %1 Since You Read It, So Nothing Was Saved.

Their Quantity Now: %2

Please Look At It And Enter Yours Again If It Is Still Right.</source>
        <translation>Iemand anders heeft de hoeveelheid in voorraad van %1 gewijzigd sinds je hem las, dus er is niets opgeslagen.

De hoeveelheid nu: %2

Kijk ernaar en vul de jouwe opnieuw in als die nog klopt.</translation>
    </message>
    <message>
        <source>None Recorded</source>
        <translation>Niets vastgelegd</translation>
    </message>
    <message>
        <source>On Hand - Grams</source>
        <translation>In voorraad – gram</translation>
    </message>
    <message>
        <source>On Hand - Ounces</source>
        <translation>In voorraad – ounces</translation>
    </message>
    <message>
        <source>On Hand - Kilograms</source>
        <translation>In voorraad – kilogram</translation>
    </message>
    <message>
        <source>On Hand - Pounds</source>
        <translation>In voorraad – pond</translation>
    </message>
    <message>
        <source>The &quot;On Hand&quot; Box Takes The Grams You Have Of This Yarn, From 0 To %1, Like %2 - &quot;%3&quot; Was Not Stored</source>
        <translation>Het vak “In voorraad” neemt de grammen die je van dit garen hebt, van 0 tot %1, zoals %2 – “%3” is niet opgeslagen</translation>
    </message>
    <message>
        <source>The &quot;On Hand&quot; Box Takes The Ounces You Have Of This Yarn, From 0 To %1, Like %2 - &quot;%3&quot; Was Not Stored</source>
        <translation>Het vak “In voorraad” neemt de ounces die je van dit garen hebt, van 0 tot %1, zoals %2 – “%3” is niet opgeslagen</translation>
    </message>
    <message>
        <source>The &quot;On Hand&quot; Box Takes The Kilograms You Have Of This Yarn, From 0 To %1, Like %2 - &quot;%3&quot; Was Not Stored</source>
        <translation>Het vak “In voorraad” neemt de kilogrammen die je van dit garen hebt, van 0 tot %1, zoals %2 – “%3” is niet opgeslagen</translation>
    </message>
    <message>
        <source>The &quot;On Hand&quot; Box Takes The Pounds You Have Of This Yarn, From 0 To %1, Like %2 - &quot;%3&quot; Was Not Stored</source>
        <translation>Het vak “In voorraad” neemt de ponden die je van dit garen hebt, van 0 tot %1, zoals %2 – “%3” is niet opgeslagen</translation>
    </message>
    <message>
        <source>The Quantity On Hand Could Not Be Stored (%1) - Please Type It Again</source>
        <translation>De hoeveelheid in voorraad kon niet worden bewaard (%1) – typ hem opnieuw</translation>
    </message>
</context>
<context>
    <name>StoredRows</name>
    <message>
        <source>No yarn database has been chosen.</source>
        <translation>Er is geen garendatabase gekozen.</translation>
    </message>
    <message>
        <source>The yarn database %1 is missing.</source>
        <translation>De garendatabase %1 ontbreekt.</translation>
    </message>
    <message>
        <source>No Supplier Could Be Read</source>
        <translation>Er kon geen leverancier worden gelezen</translation>
    </message>
    <message>
        <source>No Yarn Could Be Read</source>
        <translation>Er kon geen garen worden gelezen</translation>
    </message>
    <message>
        <source>The yarn database %1 cannot be opened: %2</source>
        <translation>De garendatabase %1 kan niet worden geopend: %2</translation>
    </message>
    <message>
        <source>The Table %1 Could Not Be Read.</source>
        <extracomment>%1 is the table&apos;s stored name, Yarns or Suppliers</extracomment>
        <translation>De tabel %1 kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>The file %1 is not a yarn database: its table Yarns has too few columns.</source>
        <translation>Het bestand %1 is geen garendatabase: de tabel Yarns heeft te weinig kolommen.</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Grams</source>
        <translation>gram</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>ounces</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>oz</source>
        <translation>oz</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>kilogram</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>pond</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>lb</source>
        <translation>lb</translation>
    </message>
    <message>
        <source>Metres</source>
        <translation>meter</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>yards</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>yd</source>
        <translation>yd</translation>
    </message>
    <message>
        <source>m/kg</source>
        <translation>m/kg</translation>
    </message>
    <message>
        <source>yd/lb</source>
        <translation>yd/lb</translation>
    </message>
</context>
<context>
    <name>WarpOperations</name>
    <message>
        <source>The Warp Already Holds 30 Yarns - Please Remove One Before Adding Another</source>
        <translation>De schering heeft al 30 garens – verwijder er een voordat je een ander toevoegt</translation>
    </message>
    <message>
        <source>This Yarn Has A Yield Of 0 %1 - Please Correct Its Yield In The Yarn Information First</source>
        <translation>Dit garen heeft een looplengte van 0 %1 – verbeter eerst de looplengte bij Gareninformatie</translation>
    </message>
    <message>
        <source>The Length Of Warp Is 0 - Please Enter The &quot;%1 Woven&quot; On The List Of Materials Page, Or Start Again With Make New Fabric (Which Clears Every Yarn Of This Design)</source>
        <translation>De scheringlengte is 0 – voer op de pagina Materiaallijst de “Geweven %1” in, of begin opnieuw met Nieuwe stof (dat haalt alle garens uit dit ontwerp weg)</translation>
    </message>
    <message>
        <source>The Ends Of The Pattern Repeat Would Come To More Than A Whole Number From -32768 To 32767 Can Hold - Please Enter Fewer Ends</source>
        <translation>De draden van het rapport zouden meer worden dan een geheel getal van -32768 tot 32767 kan bevatten – voer minder draden in</translation>
    </message>
    <message>
        <source>The Ends Times The Number Of Repeats Come To More Than A Whole Number From -32768 To 32767 Can Hold - Please Enter Fewer Ends</source>
        <translation>De draden maal het aantal rapporten worden meer dan een geheel getal van -32768 tot 32767 kan bevatten – voer minder draden in</translation>
    </message>
    <message>
        <source>The Figures Of This Yarn Are Too Large To Compute - Please Check The Construction Of The Fabric</source>
        <translation>De getallen van dit garen zijn te groot om te berekenen – controleer de opbouw van de stof</translation>
    </message>
    <message>
        <source>Removing This Yarn Would Leave More Ends In The Pattern Repeat Than A Whole Number From -32768 To 32767 Can Hold - Please Remove Another Yarn First</source>
        <translation>Zonder dit garen zouden er meer draden in het rapport blijven dan een geheel getal van -32768 tot 32767 kan bevatten – verwijder eerst een ander garen</translation>
    </message>
    <message>
        <source>Please Enter Number Of Ends In Text Box</source>
        <translation>Voer het aantal draden in het vak in</translation>
    </message>
    <message>
        <source>Need To Enter Number</source>
        <translation>Voer een getal in</translation>
    </message>
    <message>
        <source>Please Select A Yarn From The List Before Adding It</source>
        <translation>Kies eerst een garen uit de lijst voordat je het toevoegt</translation>
    </message>
    <message>
        <source>Please Enter A Number Of Ends From -32768 To 32767</source>
        <translation>Voer een aantal draden in van -32768 tot 32767</translation>
    </message>
</context>
<context>
    <name>WeftOperations</name>
    <message>
        <source>The Weft Already Holds 30 Yarns - Please Remove One Before Adding Another</source>
        <translation>De inslag heeft al 30 garens – verwijder er een voordat je een ander toevoegt</translation>
    </message>
    <message>
        <source>The Weft Pattern Repeat Is 0 - Please Enter The Shots Of One Weft Repeat With &quot;Change Weft Repeat&quot; First</source>
        <translation>Het inslagrapport is 0 – voer eerst met “Inslagrapport wijzigen” de inslagen van één inslagrapport in</translation>
    </message>
    <message>
        <source>This Yarn Has A Yield Of 0 %1 - Please Correct Its Yield In The Yarn Information First</source>
        <translation>Dit garen heeft een looplengte van 0 %1 – verbeter eerst de looplengte bij Gareninformatie</translation>
    </message>
    <message>
        <source>The Figures Of This Yarn Are Too Large To Compute - Please Check The Construction Of The Fabric</source>
        <translation>De getallen van dit garen zijn te groot om te berekenen – controleer de opbouw van de stof</translation>
    </message>
    <message>
        <source>Please Enter Number Of Weft Shots In Text Box</source>
        <translation>Voer het aantal inslagen in het vak in</translation>
    </message>
    <message>
        <source>Need To Enter Number</source>
        <translation>Voer een getal in</translation>
    </message>
    <message>
        <source>Please Select A Yarn From The List Before Adding It</source>
        <translation>Kies eerst een garen uit de lijst voordat je het toevoegt</translation>
    </message>
    <message>
        <source>Please Enter A Number Of Weft Shots From -32768 To 32767</source>
        <translation>Voer een aantal inslagen in van -32768 tot 32767</translation>
    </message>
    <message>
        <source>Enter New Reed Width In Centimetres</source>
        <translation>Voer de nieuwe rietbreedte in centimeters in</translation>
    </message>
    <message>
        <source>Current Reed Width = %1 cm</source>
        <translation>Huidige rietbreedte = %1 cm</translation>
    </message>
    <message>
        <source>Enter New Shots / Centimetre</source>
        <translation>Voer het nieuwe aantal inslagen / centimeter in</translation>
    </message>
    <message>
        <source>Current Weft Shots / Centimetre = %1</source>
        <translation>Huidige inslagen / centimeter = %1</translation>
    </message>
    <message>
        <source>Enter New Reed Width</source>
        <translation>Voer de nieuwe rietbreedte in</translation>
    </message>
    <message>
        <source>Current Reed Width = %1</source>
        <translation>Huidige rietbreedte = %1</translation>
    </message>
    <message>
        <source>Enter New Pattern Repeat</source>
        <translation>Voer het nieuwe rapport in</translation>
    </message>
    <message>
        <source>Current Pattern Repeat = %1</source>
        <translation>Huidig rapport = %1</translation>
    </message>
    <message>
        <source>Enter New Shots / Inch</source>
        <translation>Voer het nieuwe aantal inslagen / inch in</translation>
    </message>
    <message>
        <source>Current Weft Shots / Inch = %1</source>
        <translation>Huidige inslagen / inch = %1</translation>
    </message>
    <message>
        <source>The Reed Width Is 0, So The Weft Yarns Cannot Be Rescaled To A New One - Please Remove The Weft Yarns (Double-Click Each Row), Then Change The Reed Width And Add Them Again</source>
        <translation>De rietbreedte is 0, dus de inslaggarens kunnen niet naar een nieuwe worden omgerekend – verwijder de inslaggarens (dubbelklik op elke rij), wijzig dan de rietbreedte en voeg ze opnieuw toe</translation>
    </message>
    <message>
        <source>The Weft Pattern Repeat Is 0, So The Weft Yarns Cannot Be Rescaled To A New One - Please Remove The Weft Yarns (Double-Click Each Row), Then Change The Weft Repeat And Add Them Again</source>
        <translation>Het inslagrapport is 0, dus de inslaggarens kunnen niet naar een nieuw worden omgerekend – verwijder de inslaggarens (dubbelklik op elke rij), wijzig dan het inslagrapport en voeg ze opnieuw toe</translation>
    </message>
    <message>
        <source>The Weft Shots / %1 Are 0, So The Weft Yarns Cannot Be Rescaled To A New Value - Please Remove The Weft Yarns (Double-Click Each Row), Then Change The Weft Shots / %1 And Add Them Again</source>
        <translation>De inslagen / %1 zijn 0, dus de inslaggarens kunnen niet naar een nieuwe waarde worden omgerekend – verwijder de inslaggarens (dubbelklik op elke rij), wijzig dan de inslagen / %1 en voeg ze opnieuw toe</translation>
    </message>
    <message>
        <source>That Value Makes The Weft Figures Too Large To Compute - Please Enter Another</source>
        <translation>Met die waarde worden de getallen van de inslag te groot om te berekenen – voer een andere in</translation>
    </message>
    <message>
        <source>Total Weft Shots (%1 ) Has To Equal Pattern Repeat (%2 )<byte value="xd"/>
Adjust Pattern Repeat Or Add Weft Yarns</source>
        <translation>Het totaal aantal inslagen (%1 ) moet gelijk zijn aan het rapport (%2 )<byte value="xd"/>
Pas het rapport aan of voeg inslaggarens toe</translation>
    </message>
    <message>
        <source>Total Weft Shots (%1 ) Has To Equal Pattern Repeat (%2 )<byte value="xd"/>
Adjust Pattern Repeat Or Subtract Weft Yarns</source>
        <translation>Het totaal aantal inslagen (%1 ) moet gelijk zijn aan het rapport (%2 )<byte value="xd"/>
Pas het rapport aan of haal inslaggarens weg</translation>
    </message>
</context>
<context>
    <name>WifReader</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Regel %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a end number.</source>
        <translation>“%1” in [%2] is geen draadnummer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a pick number.</source>
        <translation>“%1” in [%2] is geen inslagnummer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a treadle number.</source>
        <translation>“%1” in [%2] is geen trappernummer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a colour number.</source>
        <translation>“%1” in [%2] is geen kleurnummer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a yarn number.</source>
        <translation>“%1” in [%2] is geen nummer van een garen.</translation>
    </message>
    <message>
        <source>End %1 is past the %2 the draft has.</source>
        <translation>Draad %1 bestaat niet: het weefpatroon heeft er maar %2.</translation>
    </message>
    <message>
        <source>Pick %1 is past the %2 the draft has.</source>
        <translation>Inslag %1 bestaat niet: het weefpatroon heeft er maar %2.</translation>
    </message>
    <message>
        <source>Treadle %1 is past the %2 the draft has.</source>
        <translation>Trapper %1 bestaat niet: het weefpatroon heeft er maar %2.</translation>
    </message>
    <message>
        <source>Colour %1 is past the %2 the draft has.</source>
        <translation>Kleur %1 bestaat niet: het weefpatroon heeft er maar %2.</translation>
    </message>
    <message>
        <source>Yarn %1 is past the %2 the draft has.</source>
        <translation>Garen %1 bestaat niet: het weefpatroon heeft er maar %2.</translation>
    </message>
    <message>
        <source>End %1 is given twice in [%2].</source>
        <translation>Draad %1 staat twee keer in [%2].</translation>
    </message>
    <message>
        <source>Pick %1 is given twice in [%2].</source>
        <translation>Inslag %1 staat twee keer in [%2].</translation>
    </message>
    <message>
        <source>Treadle %1 is given twice in [%2].</source>
        <translation>Trapper %1 staat twee keer in [%2].</translation>
    </message>
    <message>
        <source>Colour %1 is given twice in [%2].</source>
        <translation>Kleur %1 staat twee keer in [%2].</translation>
    </message>
    <message>
        <source>Yarn %1 is given twice in [%2].</source>
        <translation>Garen %1 staat twee keer in [%2].</translation>
    </message>
    <message>
        <source>End %1 has &quot;%2&quot;, which is not a list of shaft numbers.</source>
        <translation>Draad %1 heeft “%2”, en dat is geen lijst van schachtnummers.</translation>
    </message>
    <message>
        <source>Pick %1 has &quot;%2&quot;, which is not a list of shaft numbers.</source>
        <translation>Inslag %1 heeft “%2”, en dat is geen lijst van schachtnummers.</translation>
    </message>
    <message>
        <source>Treadle %1 has &quot;%2&quot;, which is not a list of shaft numbers.</source>
        <translation>Trapper %1 heeft “%2”, en dat is geen lijst van schachtnummers.</translation>
    </message>
    <message>
        <source>Pick %1 has &quot;%2&quot;, which is not a list of treadle numbers.</source>
        <translation>Inslag %1 heeft “%2”, en dat is geen lijst van trappernummers.</translation>
    </message>
    <message>
        <source>End %1 names shaft %2, but the draft has %3 shafts.</source>
        <translation>Draad %1 noemt schacht %2, maar het weefpatroon heeft %3 schachten.</translation>
    </message>
    <message>
        <source>Pick %1 names shaft %2, but the draft has %3 shafts.</source>
        <translation>Inslag %1 noemt schacht %2, maar het weefpatroon heeft %3 schachten.</translation>
    </message>
    <message>
        <source>Treadle %1 names shaft %2, but the draft has %3 shafts.</source>
        <translation>Trapper %1 noemt schacht %2, maar het weefpatroon heeft %3 schachten.</translation>
    </message>
    <message>
        <source>Pick %1 names treadle %2, but the draft has %3 treadles.</source>
        <translation>Inslag %1 noemt trapper %2, maar het weefpatroon heeft %3 trappers.</translation>
    </message>
    <message>
        <source>The section name &quot;%1&quot; has no closing &quot;]&quot;.</source>
        <translation>De naam van het onderdeel “%1” heeft geen sluitende “]”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; stands before any section.</source>
        <translation>“%1” staat voor elk onderdeel.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a key=value line.</source>
        <translation>“%1” in [%2] is geen regel van de vorm sleutel=waarde.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be true or false.</source>
        <translation>“%1” moet true of false zijn.</translation>
    </message>
    <message>
        <source>The number of ends must be a whole number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>Het aantal draden moet een geheel getal van %1 tot %2 zijn, niet “%3”.</translation>
    </message>
    <message>
        <source>The number of picks must be a whole number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>Het aantal inslagen moet een geheel getal van %1 tot %2 zijn, niet “%3”.</translation>
    </message>
    <message>
        <source>End %1 is more than the %2 Ends Carvolin can take.</source>
        <translation>Draad %1 is meer dan de %2 draden die Carvolin aankan.</translation>
    </message>
    <message>
        <source>Pick %1 is more than the %2 Picks Carvolin can take.</source>
        <translation>Inslag %1 is meer dan de %2 inslagen die Carvolin aankan.</translation>
    </message>
    <message>
        <source>Only RGB colours can be read, not &quot;%1&quot;.</source>
        <translation>Alleen RGB-kleuren kunnen worden gelezen, niet “%1”.</translation>
    </message>
    <message>
        <source>The colour range must be two numbers such as 0,255, not &quot;%1&quot;.</source>
        <translation>Het kleurbereik moet uit twee getallen bestaan, zoals 0,255, niet “%1”.</translation>
    </message>
    <message>
        <source>The number of colours must be a whole number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>Het aantal kleuren moet een geheel getal van %1 tot %2 zijn, niet “%3”.</translation>
    </message>
    <message>
        <source>Colour %1 must be three numbers, red, green and blue, not &quot;%2&quot;.</source>
        <translation>Kleur %1 moet uit drie getallen bestaan, rood, groen en blauw, niet “%2”.</translation>
    </message>
    <message>
        <source>Colour %1 has %2, outside the colour range %3 to %4.</source>
        <translation>Kleur %1 heeft %2, buiten het kleurbereik %3 tot %4.</translation>
    </message>
    <message>
        <source>Color=%1 names a colour, but the file has no colour table.</source>
        <translation>Color=%1 noemt een kleur, maar het bestand heeft geen kleurentabel.</translation>
    </message>
    <message>
        <source>The colour of [%1] must be a whole number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>De kleur van [%1] moet een geheel getal van %2 tot %3 zijn, niet “%4”.</translation>
    </message>
    <message>
        <source>[%1] names colours, but the file has no colour table.</source>
        <translation>[%1] noemt kleuren, maar het bestand heeft geen kleurentabel.</translation>
    </message>
    <message>
        <source>The colour of end %1 is &quot;%2&quot;, but the colour table has colours 1 to %3.</source>
        <translation>De kleur van draad %1 is “%2”, maar de kleurentabel heeft de kleuren 1 tot %3.</translation>
    </message>
    <message>
        <source>The colour of pick %1 is &quot;%2&quot;, but the colour table has colours 1 to %3.</source>
        <translation>De kleur van inslag %1 is “%2”, maar de kleurentabel heeft de kleuren 1 tot %3.</translation>
    </message>
    <message>
        <source>Yarn %1 has %2 yards per pound, which cannot be.</source>
        <translation>Garen %1 heeft %2 yards per pond, en dat kan niet.</translation>
    </message>
    <message>
        <source>The yarn of [%1] must be a whole number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>Het garen van [%1] moet een geheel getal van %2 tot %3 zijn, niet “%4”.</translation>
    </message>
    <message>
        <source>The yarn of end %1 is &quot;%2&quot;, but the yarn table has yarns 1 to %3.</source>
        <translation>Het garen van draad %1 is “%2”, maar de garentabel heeft de garens 1 tot %3.</translation>
    </message>
    <message>
        <source>The yarn of pick %1 is &quot;%2&quot;, but the yarn table has yarns 1 to %3.</source>
        <translation>Het garen van inslag %1 is “%2”, maar de garentabel heeft de garens 1 tot %3.</translation>
    </message>
    <message>
        <source>[%1] names yarns, but the file has no yarn table.</source>
        <translation>[%1] noemt garens, maar het bestand heeft geen garentabel.</translation>
    </message>
    <message>
        <source>The thickness of [%1] must be a number above 0, not &quot;%2&quot;.</source>
        <translation>De draaddikte van [%1] moet een getal boven 0 zijn, niet “%2”.</translation>
    </message>
    <message>
        <source>Units must be Decipoints, Inches or Centimeters, not &quot;%1&quot;.</source>
        <translation>Units moet Decipoints, Inches of Centimeters zijn, niet “%1”.</translation>
    </message>
    <message>
        <source>The spacing of [%1] must be a number above 0, not &quot;%2&quot;.</source>
        <translation>De draadafstand van [%1] moet een getal boven 0 zijn, niet “%2”.</translation>
    </message>
    <message>
        <source>The spacing of [%1] is too small: &quot;%2&quot; makes more than %3 threads an inch.</source>
        <translation>De draadafstand van [%1] is te klein: “%2” geeft meer dan %3 draden per inch.</translation>
    </message>
    <message>
        <source>This is not a WIF file: it has no [WIF] section.</source>
        <translation>Dit is geen WIF-bestand: het heeft geen onderdeel [WIF].</translation>
    </message>
    <message>
        <source>The file has no [WEAVING] section, so the loom&apos;s shafts are not known.</source>
        <translation>Het bestand heeft geen onderdeel [WEAVING], dus de schachten van het getouw zijn niet bekend.</translation>
    </message>
    <message>
        <source>[WEAVING] does not say how many shafts the loom has.</source>
        <translation>[WEAVING] zegt niet hoeveel schachten het getouw heeft.</translation>
    </message>
    <message>
        <source>The number of shafts must be a whole number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>Het aantal schachten moet een geheel getal van %1 tot %2 zijn, niet “%3”.</translation>
    </message>
    <message>
        <source>The file has no [THREADING] section.</source>
        <translation>Het bestand heeft geen onderdeel [THREADING].</translation>
    </message>
    <message>
        <source>The file has neither a [TREADLING] nor a [LIFTPLAN] section.</source>
        <translation>Het bestand heeft geen onderdeel [TREADLING] en ook geen onderdeel [LIFTPLAN].</translation>
    </message>
    <message>
        <source>[WEAVING] does not say how many treadles the loom has.</source>
        <translation>[WEAVING] zegt niet hoeveel trappers het getouw heeft.</translation>
    </message>
    <message>
        <source>The number of treadles must be a whole number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>Het aantal trappers moet een geheel getal van %1 tot %2 zijn, niet “%3”.</translation>
    </message>
    <message>
        <source>The draft has no warp ends.</source>
        <translation>Het weefpatroon heeft geen scheringdraden.</translation>
    </message>
    <message>
        <source>The draft has no weft picks.</source>
        <translation>Het weefpatroon heeft geen inslagen.</translation>
    </message>
</context>
<context>
    <name>YarnCsv</name>
    <message>
        <source>The File Could Not Be Read As CSV. %1</source>
        <translation>Het bestand kon niet als CSV worden gelezen. %1</translation>
    </message>
    <message>
        <source>The File Is Empty. It Needs A First Row Naming The Columns, Then One Row Per Yarn.</source>
        <translation>Het bestand is leeg. Het heeft een eerste rij nodig met de namen van de kolommen, en dan één rij per garen.</translation>
    </message>
    <message>
        <source>The First Row Of The File Names No &quot;Yarn Description&quot; Column. The First Row Must Name The Columns, For Example Yarn Description, Yield, Cost, Color.</source>
        <extracomment>the column names in quotes are the file&apos;s own, in English</extracomment>
        <translation>De eerste rij van het bestand noemt geen kolom “Yarn Description”. De eerste rij moet de kolommen noemen, bijvoorbeeld Yarn Description, Yield, Cost, Color.</translation>
    </message>
    <message>
        <source>The First Row Of The File Names No &quot;Yield&quot; Column. Every Yarn Needs Its Yield In Yards Per Pound.</source>
        <translation>De eerste rij van het bestand noemt geen kolom “Yield”. Elk garen heeft zijn looplengte in yards per pond nodig.</translation>
    </message>
    <message>
        <source>It Has %1 Fields, But The First Row Names %2 Columns.</source>
        <translation>Hij heeft %1 velden, maar de eerste rij noemt %2 kolommen.</translation>
    </message>
    <message>
        <source>It Has No Yarn Description.</source>
        <translation>Hij heeft geen garenbeschrijving.</translation>
    </message>
    <message>
        <source>It Has No Yield. Every Yarn Needs Its Yield In Yards Per Pound.</source>
        <translation>Hij heeft geen looplengte. Elk garen heeft zijn looplengte in yards per pond nodig.</translation>
    </message>
    <message>
        <source>The Yield &quot;%1&quot; Is Not A Number.</source>
        <translation>De looplengte “%1” is geen getal.</translation>
    </message>
    <message>
        <source>The Yield %1 Is Not A Number Of Yards Per Pound From 0 To 2147483647.</source>
        <translation>De looplengte %1 is geen aantal yards per pond van 0 tot 2147483647.</translation>
    </message>
    <message>
        <source>The Cost %1 Does Not Fit A Cost Per Pound.</source>
        <translation>De prijs %1 past niet als prijs per pond.</translation>
    </message>
    <message>
        <source>The Cost &quot;%1&quot; Is Not A Number.</source>
        <translation>De prijs “%1” is geen getal.</translation>
    </message>
    <message>
        <source>The Cost %1 Is Below Zero.</source>
        <translation>De prijs %1 is lager dan nul.</translation>
    </message>
    <message>
        <source>The Swatch &quot;%1&quot; Is Not A Colour Written Like #1F4E79.</source>
        <translation>De kleurstaal “%1” is geen kleur geschreven als #1F4E79.</translation>
    </message>
    <message>
        <source>The On Hand &quot;%1&quot; Is Not A Weight In Pounds From 0 To %2.</source>
        <translation>De voorraad “%1” is geen gewicht in ponden van 0 tot %2.</translation>
    </message>
</context>
<context>
    <name>YarnDatabase</name>
    <message>
        <source>The file is not a yarn database (%1).</source>
        <translation>Het bestand is geen garendatabase (%1).</translation>
    </message>
    <message>
        <source>The table %1 is missing.</source>
        <translation>De tabel %1 ontbreekt.</translation>
    </message>
    <message>
        <source>The table %1 has no column &quot;%2&quot;.</source>
        <translation>De tabel %1 heeft geen kolom “%2”.</translation>
    </message>
    <message>
        <source>The table Yarns has its columns in another order.</source>
        <translation>De tabel Yarns heeft zijn kolommen in een andere volgorde.</translation>
    </message>
    <message>
        <source>The table Suppliers does not have &quot;SupplierName&quot; as its second column.</source>
        <translation>De tabel Suppliers heeft “SupplierName” niet als tweede kolom.</translation>
    </message>
    <message>
        <source>Suppliers has no column &quot;%1&quot;.</source>
        <translation>Suppliers heeft geen kolom “%1”.</translation>
    </message>
</context>
<context>
    <name>YarnDatabaseHealth</name>
    <message>
        <source>%1

Detail: %2</source>
        <extracomment>%1 is the message, %2 the database engine&apos;s own words</extracomment>
        <translation>%1

Details: %2</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is Damaged.
Carvolin Shows The Yarns And Suppliers It Could Read, Marked As Read Only, And Will Not Change The File.
To Get Your Whole Yarn Bank Back, Close Carvolin, Put A Copy Of The File From Your Backup In Its Place, And Start Carvolin Again.</source>
        <translation>De garendatabase %1 is beschadigd.
Carvolin toont de garens en leveranciers die het kon lezen, gemarkeerd als alleen-lezen, en verandert het bestand niet.
Om je hele garenbank terug te krijgen: sluit Carvolin, zet een kopie van het bestand uit je reservekopie op zijn plaats en start Carvolin opnieuw.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is In Use By Another Program.
Close That Program Or Wait Until It Has Finished, Then Open The Yarn Bank, Supplier, Weft Or Warp Page Again: Carvolin Tries Again Each Time.</source>
        <translation>De garendatabase %1 wordt door een ander programma gebruikt.
Sluit dat programma of wacht tot het klaar is, en open dan de pagina Garenbank, Leverancier, Inslag of Schering opnieuw: Carvolin probeert het elke keer opnieuw.</translation>
    </message>
    <message>
        <source>The File %1 Is Not A Yarn Database.
Carvolin Has Not Changed It; The Yarn Bank And The Supplier List Stay Empty. Move The File Away And Start Carvolin Again To Get A New Yarn Database.</source>
        <translation>Het bestand %1 is geen garendatabase.
Carvolin heeft het niet veranderd; de garenbank en de leverancierslijst blijven leeg. Zet het bestand ergens anders en start Carvolin opnieuw om een nieuwe garendatabase te krijgen.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is Damaged, So Carvolin Will Not Change It: Nothing Can Be Added, Edited Or Deleted.
Put A Copy Of The File From Your Backup In Its Place And Start Carvolin Again To Make Changes.</source>
        <translation>De garendatabase %1 is beschadigd, dus Carvolin verandert hem niet: er kan niets worden toegevoegd, bewerkt of verwijderd.
Zet een kopie van het bestand uit je reservekopie op zijn plaats en start Carvolin opnieuw om wijzigingen te maken.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Refused It. Try Again; If It Keeps Failing, Ask Whoever Looks After The Server.</source>
        <translation>De server van de garenbank %1 heeft het geweigerd. Probeer het opnieuw; als het blijft mislukken, vraag het dan aan wie de server beheert.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is Read Only. Make The File Writable For Your User (In Its Properties, Or With chmod u+w), Then Try Again.</source>
        <translation>De garendatabase %1 is alleen-lezen. Maak het bestand beschrijfbaar voor je gebruiker (in de eigenschappen, of met chmod u+w) en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is In Use By Another Program. Close That Program Or Wait Until It Has Finished, Then Try Again.</source>
        <translation>De garendatabase %1 wordt door een ander programma gebruikt. Sluit dat programma of wacht tot het klaar is, en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is Damaged. Put A Copy Of The File From Your Backup In Its Place And Start Carvolin Again.</source>
        <translation>De garendatabase %1 is beschadigd. Zet een kopie van het bestand uit je reservekopie op zijn plaats en start Carvolin opnieuw.</translation>
    </message>
    <message>
        <source>The Disk That Holds The Yarn Database %1 Is Full. Make Room On It, Then Try Again.</source>
        <translation>De schijf met de garendatabase %1 is vol. Maak er ruimte op en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Cannot Be Reached. Check That The File And Its Folder Are There And That You May Write To Both, Then Try Again.</source>
        <translation>De garendatabase %1 is niet bereikbaar. Controleer of het bestand en de map er zijn en of je in beide mag schrijven, en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Reported An Error. Try Again; If It Keeps Failing, Close Carvolin And Put A Copy Of The File From Your Backup In Its Place.</source>
        <translation>De garendatabase %1 heeft een fout gemeld. Probeer het opnieuw; als het blijft mislukken, sluit Carvolin en zet een kopie van het bestand uit je reservekopie op zijn plaats.</translation>
    </message>
</context>
<context>
    <name>YarnDatabaseLocation</name>
    <message>
        <source>There is no line of column names.</source>
        <translation>Er is geen regel met kolomnamen.</translation>
    </message>
    <message>
        <source>A line has %1 fields for %2 columns.</source>
        <translation>Een regel heeft %1 velden voor %2 kolommen.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The starter yield &quot;%1&quot; is not a number.</source>
        <translation>De looplengte “%1” van de startgarens is geen getal.</translation>
    </message>
    <message>
        <source>The starter cost &quot;%1&quot; is not a number.</source>
        <translation>De prijs “%1” van de startgarens is geen getal.</translation>
    </message>
    <message>
        <source>The starter yarns have an unknown column &quot;%1&quot;.</source>
        <translation>De startgarens hebben een onbekende kolom “%1”.</translation>
    </message>
    <message>
        <source>The yarn database %1 cannot be used.
%2
The yarn bank and the supplier list stay empty; the file has not been changed.</source>
        <translation>De garendatabase %1 kan niet worden gebruikt.
%2
De garenbank en de leverancierslijst blijven leeg; het bestand is niet veranderd.</translation>
    </message>
    <message>
        <source>No folder could be made to keep the yarn database in (%1).
The yarn bank and the supplier list stay empty.</source>
        <translation>Er kon geen map worden gemaakt om de garendatabase in te bewaren (%1).
De garenbank en de leverancierslijst blijven leeg.</translation>
    </message>
    <message>
        <source>Your Yarn Database %1 Is In The Build Folder, Where Cleaning Or Removing The Build Would Take It, So It Has Been Copied To %2.
Carvolin Uses The Copy From Now On; The File In The Build Folder Is Left As It Was. Keep Your Backups Of The Copy.</source>
        <translation>Je garendatabase %1 staat in de buildmap, waar opruimen of weghalen van de build hem zou meenemen, dus hij is gekopieerd naar %2.
Carvolin gebruikt vanaf nu de kopie; het bestand in de buildmap blijft zoals het was. Maak voortaan reservekopieën van de kopie.</translation>
    </message>
    <message>
        <source>Your Yarn Database %1 Is In A Folder Where Carvolin May Not Make Changes, So It Has Been Copied To %2.
Carvolin Uses The Copy From Now On; The File Beside The Program Is Left As It Was. Keep Your Backups Of The Copy.</source>
        <translation>Je garendatabase %1 staat in een map waarin Carvolin niets mag veranderen, dus hij is gekopieerd naar %2.
Carvolin gebruikt vanaf nu de kopie; het bestand naast het programma blijft zoals het was. Maak voortaan reservekopieën van de kopie.</translation>
    </message>
    <message>
        <source>Your Yarn Database %1 Could Not Be Copied To %2, So Carvolin Uses It Where It Is, In The Build Folder, Where Cleaning Or Removing The Build Would Take It.
Make Room In %3, Then Start Carvolin Again.</source>
        <translation>Je garendatabase %1 kon niet naar %2 worden gekopieerd, dus Carvolin gebruikt hem waar hij staat, in de buildmap, waar opruimen of weghalen van de build hem zou meenemen.
Maak ruimte in %3 en start Carvolin dan opnieuw.</translation>
    </message>
    <message>
        <source>Your Yarn Database %1 Could Not Be Copied To %2, So Carvolin Reads It Where It Is And Cannot Save Changes To It.
Make Room In %3 Or Make The Program&apos;s Folder Writable, Then Start Carvolin Again.</source>
        <translation>Je garendatabase %1 kon niet naar %2 worden gekopieerd, dus Carvolin leest hem waar hij staat en kan er geen wijzigingen in opslaan.
Maak ruimte in %3 of maak de map van het programma beschrijfbaar, en start Carvolin dan opnieuw.</translation>
    </message>
    <message>
        <source>The yarn database %1 could not be made.
%2
The yarn bank and the supplier list stay empty.</source>
        <translation>De garendatabase %1 kon niet worden gemaakt.
%2
De garenbank en de leverancierslijst blijven leeg.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Het is geen bestand.</translation>
    </message>
    <message>
        <source>It cannot be opened: %1</source>
        <translation>Hij kan niet worden geopend: %1</translation>
    </message>
</context>
<context>
    <name>carvolin::ClothCanvas</name>
    <message>
        <source>Cloth</source>
        <translation>Stof</translation>
    </message>
    <message>
        <source>The cloth as woven; arrow keys and Page Up and Page Down move along it</source>
        <translation>De stof zoals hij geweven is; de pijltjestoetsen en Page Up en Page Down bewegen erlangs</translation>
    </message>
    <message>
        <source>in</source>
        <extracomment>the ruler&apos;s unit: inches or centimetres, abbreviated</extracomment>
        <translation>inch</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
</context>
<context>
    <name>carvolin::ConstructionPage</name>
    <message>
        <source>Enter Basic Construction Of Fabric</source>
        <translation>Basisopbouw van de stof invoeren</translation>
    </message>
    <message>
        <source>Construction</source>
        <translation>Opbouw</translation>
    </message>
    <message>
        <source>Note: See Instructions for clarification of each item - Click on Instructions above</source>
        <translation>Let op: de handleiding legt elk onderdeel uit – klik hierboven op Handleiding</translation>
    </message>
    <message>
        <source>Warp:</source>
        <translation>Schering:</translation>
    </message>
    <message>
        <source>Weft:</source>
        <translation>Inslag:</translation>
    </message>
    <message>
        <source>Warp Pattern Repeat:</source>
        <translation>Scheringrapport:</translation>
    </message>
    <message>
        <source>Number of Repeats of Warp Pattern:</source>
        <translation>Aantal scheringrapporten:</translation>
    </message>
    <message>
        <source>Estimate of Warp Waste -  Yarn That Cannot Be Woven - Inches</source>
        <translation>Geschat scheringverlies – garen dat niet geweven kan worden – inches</translation>
    </message>
    <message>
        <source>Length of Warp - Yards:</source>
        <translation>Scheringlengte – yards:</translation>
    </message>
    <message>
        <source>Reed Width - Width of Yarn In Reed - Inches:</source>
        <translation>Rietbreedte – breedte in het riet – inches:</translation>
    </message>
    <message>
        <source>Weft Pattern Repeat - Number of Weft Shots in 1 Repeat:</source>
        <translation>Inslagrapport – aantal inslagen in 1 rapport:</translation>
    </message>
    <message>
        <source>Number Of Weft Shots / Inch - Picks / Inch:</source>
        <translation>Aantal inslagen / inch – inslagen / inch:</translation>
    </message>
    <message>
        <source>File Read:</source>
        <translation>Gelezen bestand:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hoofdmenu</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Hoofdmenu – maak een keuze om verder te gaan</translation>
    </message>
    <message>
        <source>Estimate of Warp Waste -  Yarn That Cannot Be Woven - %1</source>
        <translation>Geschat scheringverlies – garen dat niet geweven kan worden – %1</translation>
    </message>
    <message>
        <source>Length of Warp - %1:</source>
        <translation>Scheringlengte – %1:</translation>
    </message>
    <message>
        <source>Reed Width - Width of Yarn In Reed - %1:</source>
        <translation>Rietbreedte – breedte in het riet – %1:</translation>
    </message>
    <message>
        <source>Number Of Weft Shots / %1 - Picks / %1:</source>
        <translation>Aantal inslagen / %1 – inslagen / %1:</translation>
    </message>
    <message>
        <source>Check The Construction</source>
        <translation>Controleer de opbouw</translation>
    </message>
    <message>
        <source>Enter Weft Information</source>
        <translation>Inslag invoeren</translation>
    </message>
    <message>
        <source>The Yarns Of The Draft Could Not Be Added - %1</source>
        <translation>De garens van het weefpatroon konden niet worden toegevoegd – %1</translation>
    </message>
</context>
<context>
    <name>carvolin::ConverterPage</name>
    <message>
        <source>Cotton Count:</source>
        <translation>Katoennummer (Ne):</translation>
    </message>
    <message>
        <source>Worsted Count:</source>
        <translation>Kamgarennummer:</translation>
    </message>
    <message>
        <source>Wool Run:</source>
        <translation>Wolnummer (run):</translation>
    </message>
    <message>
        <source>Lea and Cut:</source>
        <translation>Linnennummer (lea):</translation>
    </message>
    <message>
        <source>Ply / Grains:</source>
        <translation>Draden / grain:</translation>
    </message>
    <message>
        <source>Yards / Pound:</source>
        <translation>Yards / pond:</translation>
    </message>
    <message>
        <source>Grains / 50 yards:</source>
        <translation>Grain / 50 yards:</translation>
    </message>
    <message>
        <source>Grains / 120 yards:</source>
        <translation>Grain / 120 yards:</translation>
    </message>
    <message>
        <source>Metric Count: </source>
        <translation>Metrisch nummer (Nm): </translation>
    </message>
    <message>
        <source>Denier Grams / 9000 M: </source>
        <extracomment>Denier, Dtex and Tex are the count systems&apos; own names</extracomment>
        <translation>Denier gram / 9000 m: </translation>
    </message>
    <message>
        <source>Dtex Grams / 10000 M: </source>
        <translation>Dtex gram / 10000 m: </translation>
    </message>
    <message>
        <source>Tex Grams / 1000 M: </source>
        <translation>Tex gram / 1000 m: </translation>
    </message>
    <message>
        <source>Meters / Kilogram: </source>
        <translation>Meter / kilogram: </translation>
    </message>
    <message>
        <source>Yarn Size Converter</source>
        <translation>Garennummers omrekenen</translation>
    </message>
    <message>
        <source>Convert Yarn Size </source>
        <translation>Garennummer omrekenen </translation>
    </message>
    <message>
        <source>Use Yield</source>
        <translation>Looplengte overnemen</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hoofdmenu</translation>
    </message>
    <message>
        <source>Type a size in any box and press Enter.
Cotton, Lea, Metric: count / ply (20/2).
All the others: ply / count (2/20).</source>
        <translation>Typ een garennummer in een willekeurig vak en druk op Enter.
Katoen, lea, metrisch: nummer / draden (20/2).
Alle andere: draden / nummer (2/20).</translation>
    </message>
</context>
<context>
    <name>carvolin::DesignDocument</name>
    <message>
        <source>The Design Was Saved, But Its Draft Could Not Be Written To %1 (%2).<byte value="xd"/>
Please Save The Design Again In Another Folder.</source>
        <translation>Het ontwerp is opgeslagen, maar het weefpatroon ervan kon niet naar %1 worden geschreven (%2).<byte value="xd"/>
Sla het ontwerp opnieuw op in een andere map.</translation>
    </message>
    <message>
        <source>The Draft Kept Beside The Design, %1, Cannot Be Read.<byte value="xd"/>
%2<byte value="xd"/>
The Design Is Shown Without Its Draft.</source>
        <translation>Het weefpatroon naast het ontwerp, %1, kan niet worden gelezen.<byte value="xd"/>
%2<byte value="xd"/>
Het ontwerp wordt getoond zonder weefpatroon.</translation>
    </message>
    <message>
        <source>Save Fabric Data</source>
        <translation>Gegevens van de stof opslaan</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 bestaat al.<byte value="xd"/>
Wil je het vervangen?</translation>
    </message>
    <message>
        <source>Read Fabric Data</source>
        <translation>Gegevens van de stof openen</translation>
    </message>
    <message>
        <source>This Fabric File Can No Longer Be Found:
%1
It Has Been Taken Off The List Of Recent Designs. Use Read File To Look For It Elsewhere.</source>
        <translation>Dit stofbestand is niet meer te vinden:
%1
Het is van de lijst met recente ontwerpen gehaald. Gebruik Bestand openen om het ergens anders te zoeken.</translation>
    </message>
    <message>
        <source>Recover The Fabric You Were Working On?
%1, Last Changed %2</source>
        <translation>De stof herstellen waaraan je aan het werken was?
%1, laatst gewijzigd %2</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Save Changes To This Fabric?</source>
        <translation>Wijzigingen aan deze stof opslaan?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <extracomment>the name of a design not yet saved</extracomment>
        <translation>Naamloos</translation>
    </message>
</context>
<context>
    <name>carvolin::DraftCanvas</name>
    <message>
        <source>Threading</source>
        <translation>Inrijging</translation>
    </message>
    <message>
        <source>Tie-Up</source>
        <translation>Opbinding</translation>
    </message>
    <message>
        <source>Liftplan</source>
        <translation>Hefplan</translation>
    </message>
    <message>
        <source>Treadling</source>
        <translation>Trapvolgorde</translation>
    </message>
    <message>
        <source>End %1, shaft %2, threaded</source>
        <translation>Draad %1, schacht %2, ingeregen</translation>
    </message>
    <message>
        <source>End %1, shaft %2, not threaded</source>
        <translation>Draad %1, schacht %2, niet ingeregen</translation>
    </message>
    <message>
        <source>Treadle %1, shaft %2, tied</source>
        <translation>Trapper %1, schacht %2, opgebonden</translation>
    </message>
    <message>
        <source>Treadle %1, shaft %2, not tied</source>
        <translation>Trapper %1, schacht %2, niet opgebonden</translation>
    </message>
    <message>
        <source>Pick %1, shaft %2, lifted</source>
        <translation>Inslag %1, schacht %2, geheven</translation>
    </message>
    <message>
        <source>Pick %1, shaft %2, not lifted</source>
        <translation>Inslag %1, schacht %2, niet geheven</translation>
    </message>
    <message>
        <source>Pick %1, treadle %2, pressed</source>
        <translation>Inslag %1, trapper %2, ingetrapt</translation>
    </message>
    <message>
        <source>Pick %1, treadle %2, not pressed</source>
        <translation>Inslag %1, trapper %2, niet ingetrapt</translation>
    </message>
    <message>
        <source>End %1, yarn %2</source>
        <translation>Draad %1, garen %2</translation>
    </message>
    <message>
        <source>End %1, yarn no yarn</source>
        <translation>Draad %1, geen garen</translation>
    </message>
    <message>
        <source>Pick %1, yarn %2</source>
        <translation>Inslag %1, garen %2</translation>
    </message>
    <message>
        <source>Pick %1, yarn no yarn</source>
        <translation>Inslag %1, geen garen</translation>
    </message>
</context>
<context>
    <name>carvolin::DraftEditorWindow</name>
    <message>
        <source>Draft Editor</source>
        <translation>Weefpatroon bewerken</translation>
    </message>
    <message>
        <source>&amp;Draft</source>
        <translation>&amp;Weefpatroon</translation>
    </message>
    <message>
        <source>&amp;New Draft…</source>
        <translation>&amp;Nieuw weefpatroon…</translation>
    </message>
    <message>
        <source>&amp;Export WIF…</source>
        <translation>WIF &amp;exporteren…</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Weefpatroon</translation>
    </message>
    <message>
        <source>&amp;Print Draft…</source>
        <translation>Weefpatroon &amp;afdrukken…</translation>
    </message>
    <message>
        <source>Save Draft As P&amp;DF…</source>
        <translation>Weefpatroon als P&amp;DF opslaan…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bewerken</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opn&amp;ieuw</translation>
    </message>
    <message>
        <source>&amp;Threads</source>
        <translation>&amp;Draden</translation>
    </message>
    <message>
        <source>Insert Ends</source>
        <translation>Scheringdraden invoegen</translation>
    </message>
    <message>
        <source>Insert Picks</source>
        <translation>Inslagen invoegen</translation>
    </message>
    <message>
        <source>How Many Ends To Insert Before The Cursor?</source>
        <translation>Hoeveel draden wil je voor de cursor invoegen?</translation>
    </message>
    <message>
        <source>How Many Picks To Insert Before The Cursor?</source>
        <translation>Hoeveel inslagen wil je voor de cursor invoegen?</translation>
    </message>
    <message>
        <source>Delete Ends</source>
        <translation>Scheringdraden verwijderen</translation>
    </message>
    <message>
        <source>Delete Picks</source>
        <translation>Inslagen verwijderen</translation>
    </message>
    <message>
        <source>How Many Ends To Delete From The Cursor?</source>
        <translation>Hoeveel draden wil je vanaf de cursor verwijderen?</translation>
    </message>
    <message>
        <source>How Many Picks To Delete From The Cursor?</source>
        <translation>Hoeveel inslagen wil je vanaf de cursor verwijderen?</translation>
    </message>
    <message>
        <source>Insert &amp;Ends…</source>
        <translation>Scheringdraden &amp;invoegen…</translation>
    </message>
    <message>
        <source>&amp;Delete Ends…</source>
        <translation>Scheringdraden &amp;verwijderen…</translation>
    </message>
    <message>
        <source>Insert &amp;Picks…</source>
        <translation>I&amp;nslagen invoegen…</translation>
    </message>
    <message>
        <source>De&amp;lete Picks…</source>
        <translation>Inslagen ver&amp;wijderen…</translation>
    </message>
    <message>
        <source>&amp;Repeat Selection…</source>
        <translation>Selectie &amp;herhalen…</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Herhalen</translation>
    </message>
    <message>
        <source>How Many Times In All Should The Selection Be Laid?</source>
        <translation>Hoe vaak moet de selectie in totaal gelegd worden?</translation>
    </message>
    <message>
        <source>Re&amp;verse Selection</source>
        <translation>Selectie &amp;omkeren</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Omkeren</translation>
    </message>
    <message>
        <source>&amp;Mirror Selection Into A Point</source>
        <translation>Selectie tot een punt s&amp;piegelen</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegelen</translation>
    </message>
    <message>
        <source>&amp;Straight Draw</source>
        <translation>&amp;Rechte inrijging</translation>
    </message>
    <message>
        <source>P&amp;oint Draw</source>
        <translation>P&amp;untinrijging</translation>
    </message>
    <message>
        <source>Rose&amp;path</source>
        <translation>Ro&amp;zengang</translation>
    </message>
    <message>
        <source>&amp;Treadle As Drawn In</source>
        <translation>&amp;Trappen volgens de inrijging</translation>
    </message>
    <message>
        <source>Treadle As Drawn In</source>
        <translation>Trappen volgens de inrijging</translation>
    </message>
    <message>
        <source>&amp;Copy Warp Yarns To Weft</source>
        <translation>S&amp;cheringgarens naar de inslag kopiëren</translation>
    </message>
    <message>
        <source>Copy Warp Yarns</source>
        <translation>Scheringgarens kopiëren</translation>
    </message>
    <message>
        <source>Thread &amp;As Treadled</source>
        <translation>Inrijgen volgens de tr&amp;apvolgorde</translation>
    </message>
    <message>
        <source>Thread As Treadled</source>
        <translation>Inrijgen volgens de trapvolgorde</translation>
    </message>
    <message>
        <source>&amp;Loom</source>
        <translation>Weefg&amp;etouw</translation>
    </message>
    <message>
        <source>Use A &amp;Liftplan</source>
        <translation>&amp;Hefplan gebruiken</translation>
    </message>
    <message>
        <source>Liftplan</source>
        <translation>Hefplan</translation>
    </message>
    <message>
        <source>Tie-Up</source>
        <translation>Opbinding</translation>
    </message>
    <message>
        <source>&amp;Sinking Shed</source>
        <translation>&amp;Dalende sprong</translation>
    </message>
    <message>
        <source>Shed</source>
        <extracomment>the name of the step that turns the shed rising or sinking, in its messages</extracomment>
        <translation>Sprong</translation>
    </message>
    <message>
        <source>Se&amp;veral Treadles A Pick</source>
        <translation>&amp;Meerdere trappers per inslag</translation>
    </message>
    <message>
        <source>S&amp;hafts:</source>
        <translation>Sc&amp;hachten:</translation>
    </message>
    <message>
        <source>T&amp;readles:</source>
        <translation>&amp;Trappers:</translation>
    </message>
    <message>
        <source>Shafts</source>
        <translation>Schachten</translation>
    </message>
    <message>
        <source>Treadles</source>
        <translation>Trappers</translation>
    </message>
    <message>
        <source>&amp;Yarn:</source>
        <translation>&amp;Garen:</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <translation>&amp;Nummering:</translation>
    </message>
    <message>
        <source>Every 4</source>
        <extracomment>the threads are numbered every 4 threads</extracomment>
        <translation>Om de 4</translation>
    </message>
    <message>
        <source>Every 10</source>
        <translation>Om de 10</translation>
    </message>
    <message>
        <source>End 1 At The Ri&amp;ght</source>
        <translation>Draad 1 &amp;rechts</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Inzoomen</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Uitzoomen</translation>
    </message>
    <message>
        <source>&amp;Check Floats Longer Than</source>
        <translation>Flotteringen &amp;controleren langer dan</translation>
    </message>
    <message>
        <source>Float Limit</source>
        <translation>Maximale flottering</translation>
    </message>
    <message>
        <source>Float Limit Unit</source>
        <translation>Eenheid van de maximale flottering</translation>
    </message>
    <message>
        <source>Threads</source>
        <extracomment>the unit a float&apos;s length is given in: a count of threads</extracomment>
        <translation>Draden</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>inches</translation>
    </message>
    <message>
        <source>Centimetres</source>
        <translation>centimeters</translation>
    </message>
    <message>
        <source>&amp;Floats Over The Limit:</source>
        <translation>&amp;Flotteringen boven het maximum:</translation>
    </message>
    <message>
        <source>Cloth Cost</source>
        <translation>Kosten van de stof</translation>
    </message>
    <message>
        <source>Please Enter A Whole Number Of 1 Or More</source>
        <translation>Voer een geheel getal van 1 of meer in</translation>
    </message>
    <message>
        <source>Paint Yarn</source>
        <translation>Garen om te kleuren</translation>
    </message>
    <message>
        <source>(Choose Threads, No Painting)</source>
        <translation>(Draden kiezen, niet kleuren)</translation>
    </message>
    <message>
        <source>Longest warp float: %1 picks, at end %2.</source>
        <translation>Langste scheringflottering: %1 inslagen, bij draad %2.</translation>
    </message>
    <message>
        <source>Longest weft float: %1 ends, at pick %2.</source>
        <translation>Langste inslagflottering: %1 draden, bij inslag %2.</translation>
    </message>
    <message>
        <source>Longest warp float: %1 picks (%2 cm), at end %3.</source>
        <translation>Langste scheringflottering: %1 inslagen (%2 cm), bij draad %3.</translation>
    </message>
    <message>
        <source>Longest weft float: %1 ends (%2 cm), at pick %3.</source>
        <translation>Langste inslagflottering: %1 draden (%2 cm), bij inslag %3.</translation>
    </message>
    <message>
        <source>Longest warp float: %1 picks (%2 in), at end %3.</source>
        <translation>Langste scheringflottering: %1 inslagen (%2 inch), bij draad %3.</translation>
    </message>
    <message>
        <source>Longest weft float: %1 ends (%2 in), at pick %3.</source>
        <translation>Langste inslagflottering: %1 draden (%2 inch), bij inslag %3.</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… en nog %1</translation>
    </message>
    <message>
        <source>No float is over the limit.</source>
        <translation>Geen flottering is langer dan het maximum.</translation>
    </message>
    <message>
        <source>Cloth Costs %1 A Metre (Weft And Warp)</source>
        <translation>De stof kost %1 per meter (inslag en schering)</translation>
    </message>
    <message>
        <source>Cloth Costs %1 A Yard (Weft And Warp)</source>
        <translation>De stof kost %1 per yard (inslag en schering)</translation>
    </message>
    <message>
        <source>Start From A Straight Draw And A Plain Tie-Up?
Yes: A Straight Draw, Each Treadle Tied To One Shaft, Treadled Straight.
No: An Empty Draft: No End Threaded, Nothing Tied Up Or Treadled.</source>
        <translation>Beginnen met een rechte inrijging en een eenvoudige opbinding?
Ja: een rechte inrijging, elke trapper aan één schacht opgebonden, recht getrapt.
Nee: een leeg weefpatroon: geen draad ingeregen, niets opgebonden of getrapt.</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Nieuw weefpatroon</translation>
    </message>
    <message>
        <source>Please Enter A Whole Number From 1 To %1</source>
        <translation>Voer een geheel getal van 1 tot %1 in</translation>
    </message>
    <message>
        <source>How Many Ends (1 To %1; Offered: %2)</source>
        <translation>Hoeveel draden (1 tot %1; voorgesteld: %2)</translation>
    </message>
    <message>
        <source>How Many Picks (1 To %1; Offered: %2)</source>
        <translation>Hoeveel inslagen (1 tot %1; voorgesteld: %2)</translation>
    </message>
    <message>
        <source>How Many Shafts (1 To %1; Offered: %2)</source>
        <translation>Hoeveel schachten (1 tot %1; voorgesteld: %2)</translation>
    </message>
    <message>
        <source>How Many Treadles (1 To %1; Offered: %2)</source>
        <translation>Hoeveel trappers (1 tot %1; voorgesteld: %2)</translation>
    </message>
    <message>
        <source>Save Draft As PDF</source>
        <translation>Weefpatroon als PDF opslaan</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
</context>
<context>
    <name>carvolin::DraftYarnsWindow</name>
    <message>
        <source>Yarns Of The Draft</source>
        <translation>Garens van het weefpatroon</translation>
    </message>
    <message>
        <source>Choose The Yarn From The Yarn Bank For Each Yarn Of The Draft (%1 Ends, %2 Picks). The Guess Is By Name, Else By The Nearest Colour.</source>
        <translation>Kies voor elk garen van het weefpatroon (%1 draden, %2 inslagen) het garen uit de garenbank. Het voorstel gaat op naam, anders op de dichtstbijzijnde kleur.</translation>
    </message>
    <message>
        <source>Choose The Yarn From The Yarn Bank For Each Yarn Of The Draft &quot;%1&quot; (%2 Ends, %3 Picks). The Guess Is By Name, Else By The Nearest Colour.</source>
        <translation>Kies voor elk garen van het weefpatroon “%1” (%2 draden, %3 inslagen) het garen uit de garenbank. Het voorstel gaat op naam, anders op de dichtstbijzijnde kleur.</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Kant</translation>
    </message>
    <message>
        <source>Yarn In The Draft</source>
        <translation>Garen in het weefpatroon</translation>
    </message>
    <message>
        <source>Ends Or Picks</source>
        <translation>Draden of inslagen</translation>
    </message>
    <message>
        <source>Yarn From The Yarn Bank</source>
        <translation>Garen uit de garenbank</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Schering</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Inslag</translation>
    </message>
    <message>
        <source>%1 Ends</source>
        <translation>%1 draden</translation>
    </message>
    <message>
        <source>%1 Picks</source>
        <translation>%1 inslagen</translation>
    </message>
    <message>
        <source>Yarn From The Yarn Bank For %1</source>
        <translation>Garen uit de garenbank voor %1</translation>
    </message>
    <message>
        <source>&amp;Add To Yarn Bank</source>
        <translation>&amp;Aan de garenbank toevoegen</translation>
    </message>
    <message>
        <source>Add the chosen row&apos;s yarn of the draft to the yarn bank</source>
        <translation>Het garen van de gekozen rij van het weefpatroon aan de garenbank toevoegen</translation>
    </message>
    <message>
        <source>&amp;Use These Yarns</source>
        <translation>Deze garens &amp;overnemen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>(Choose A Yarn)</source>
        <translation>(Kies een garen)</translation>
    </message>
    <message>
        <source>Please Choose The Row Of The Yarn To Add To The Yarn Bank.</source>
        <translation>Kies de rij van het garen dat aan de garenbank moet worden toegevoegd.</translation>
    </message>
    <message>
        <source>The Draft Does Not Give The %2 Of %1.<byte value="xd"/>
Please Enter Its %2:</source>
        <translation>Het weefpatroon geeft voor %1 geen %2.<byte value="xd"/>
Vul het aantal %2 in:</translation>
    </message>
    <message>
        <source>Add To Yarn Bank</source>
        <translation>Aan de garenbank toevoegen</translation>
    </message>
    <message>
        <source>The %2 Must Be A Whole Number Above 0, Not &quot;%1&quot;.<byte value="xd"/>
The Yarn Was Not Added.</source>
        <translation>Het aantal %2 moet een geheel getal boven 0 zijn, niet “%1”.<byte value="xd"/>
Het garen is niet toegevoegd.</translation>
    </message>
    <message>
        <source>%1 Could Not Be Added To The Yarn Bank (%2).<byte value="xd"/>
The Yarn Bank Is As It Was.</source>
        <translation>%1 kon niet aan de garenbank worden toegevoegd (%2).<byte value="xd"/>
De garenbank is zoals hij was.</translation>
    </message>
    <message>
        <source>Please Choose A Yarn From The Yarn Bank For %1, Or Add It To The Yarn Bank.</source>
        <translation>Kies voor %1 een garen uit de garenbank, of voeg het toe aan de garenbank.</translation>
    </message>
    <message>
        <source>Check The Construction Of The Draft And Click Next</source>
        <translation>Controleer de opbouw van het weefpatroon en klik op Volgende</translation>
    </message>
    <message>
        <source>Enter The Length Of Warp And The Warp Waste For The Draft</source>
        <translation>Voer de scheringlengte en het scheringverlies voor het weefpatroon in</translation>
    </message>
</context>
<context>
    <name>carvolin::FabricPreviewWindow</name>
    <message>
        <source>Fabric Preview</source>
        <translation>Voorbeeld van de stof</translation>
    </message>
    <message>
        <source>&amp;Weave:</source>
        <translation>&amp;Binding:</translation>
    </message>
    <message>
        <source>Weave</source>
        <translation>Binding</translation>
    </message>
    <message>
        <source>&amp;Fit Width</source>
        <translation>&amp;Passend in breedte</translation>
    </message>
    <message>
        <source>The whole width of the warp in the window</source>
        <translation>De hele breedte van de schering in het venster</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Werkelijke groo&amp;tte</translation>
    </message>
    <message>
        <source>An inch of cloth an inch on this screen</source>
        <translation>Een inch stof is een inch op dit scherm</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Inzoomen</translation>
    </message>
    <message>
        <source>Closer (Ctrl++)</source>
        <translation>Dichterbij (Ctrl++)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Uitzoomen</translation>
    </message>
    <message>
        <source>Further away (Ctrl+-)</source>
        <translation>Verder weg (Ctrl+-)</translation>
    </message>
    <message>
        <source>&amp;Ruler:</source>
        <translation>&amp;Liniaal:</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Liniaal</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>inches</translation>
    </message>
    <message>
        <source>Centimetres</source>
        <translation>centimeters</translation>
    </message>
    <message>
        <source>&amp;Colours:</source>
        <translation>&amp;Kleuren:</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>Of The Yarns Chosen</source>
        <translation>Van de gekozen garens</translation>
    </message>
    <message>
        <source>Of The Draft</source>
        <translation>Van het weefpatroon</translation>
    </message>
    <message>
        <source>&amp;Save Picture…</source>
        <translation>&amp;Afbeelding opslaan…</translation>
    </message>
    <message>
        <source>Write the cloth to a PNG picture</source>
        <translation>De stof als PNG-afbeelding opslaan</translation>
    </message>
    <message>
        <source>&amp;Draft Editor</source>
        <translation>&amp;Weefpatroon bewerken</translation>
    </message>
    <message>
        <source>Draw and change the draft the cloth is woven from</source>
        <translation>Het weefpatroon tekenen en wijzigen waarnaar de stof geweven wordt</translation>
    </message>
    <message>
        <source>&amp;Yarns:</source>
        <translation>&amp;Garens:</translation>
    </message>
    <message>
        <source>Yarns</source>
        <translation>Garens</translation>
    </message>
    <message>
        <source>The design&apos;s own draft is drawn</source>
        <translation>Het eigen weefpatroon van het ontwerp wordt getekend</translation>
    </message>
    <message>
        <source>no colour</source>
        <extracomment>stands where a yarn&apos;s colour name would</extracomment>
        <translation>geen kleur</translation>
    </message>
    <message>
        <source>Warp: %1 - %2 - %3 of the warp</source>
        <extracomment>%1 is the yarn, %2 its colour, %3 its share, as &quot;12.5%&quot;</extracomment>
        <translation>Schering: %1 – %2 – %3 van de schering</translation>
    </message>
    <message>
        <source>Weft: %1 - %2 - %3 of the weft</source>
        <translation>Inslag: %1 – %2 – %3 van de inslag</translation>
    </message>
    <message>
        <source>The design&apos;s yarns are no longer the draft&apos;s: the draft is drawn in its own colours</source>
        <translation>De garens van het ontwerp zijn niet meer die van het weefpatroon: het weefpatroon wordt in zijn eigen kleuren getekend</translation>
    </message>
    <message>
        <source>Shown at %1% of actual size, the whole width</source>
        <translation>Getoond op %1% van de werkelijke grootte, de hele breedte</translation>
    </message>
    <message>
        <source>Shown at %1% of actual size</source>
        <translation>Getoond op %1% van de werkelijke grootte</translation>
    </message>
    <message>
        <source>Size Of The Picture In Pixels, Width x Height (For Example 1200 x 800):</source>
        <translation>Grootte van de afbeelding in pixels, breedte x hoogte (bijvoorbeeld 1200 x 800):</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Afbeelding opslaan</translation>
    </message>
    <message>
        <source>The Size Of The Picture Must Be Two Whole Numbers From 16 To 10000, Such As 1200 x 800 - Please Try Again</source>
        <translation>De grootte van de afbeelding moet bestaan uit twee gehele getallen van 16 tot 10000, zoals 1200 x 800 – probeer het opnieuw</translation>
    </message>
    <message>
        <source>PNG Pictures (*.png)</source>
        <translation>PNG-afbeeldingen (*.png)</translation>
    </message>
    <message>
        <source>The Picture Could Not Be Written To %1 - Please Choose Another Folder Or Name</source>
        <translation>De afbeelding kon niet naar %1 worden geschreven – kies een andere map of naam</translation>
    </message>
</context>
<context>
    <name>carvolin::InstructionsWindow</name>
    <message>
        <source>Instructions</source>
        <translation>Handleiding</translation>
    </message>
</context>
<context>
    <name>carvolin::MainFrame</name>
    <message>
        <source>Your Yarn Bank Has Been Made, With A Few Starter Yarns, At:
%1

Copy This File To Keep A Backup Of Your Yarns.</source>
        <translation>Je garenbank is aangemaakt, met een paar garens om mee te beginnen, op:
%1

Kopieer dit bestand om een reservekopie van je garens te bewaren.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 opgeslagen</translation>
    </message>
    <message>
        <source>The Recovery File Could Not Be Written: %1</source>
        <translation>Het herstelbestand kon niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opn&amp;ieuw</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Opslaan</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>Han&amp;dleiding</translation>
    </message>
    <message>
        <source>Fa&amp;bric Preview</source>
        <translation>&amp;Voorbeeld van de stof</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About Carvolin</source>
        <translation>&amp;Over Carvolin</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Yarn Bank &amp;Table</source>
        <translation>Tabel van de &amp;garenbank</translation>
    </message>
    <message>
        <source>&amp;Draft Editor</source>
        <translation>&amp;Weefpatroon bewerken</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Eenheden</translation>
    </message>
    <message>
        <source>&amp;Imperial - Inches, Yards And Pounds</source>
        <translation>&amp;Imperiaal – inches, yards en ponden</translation>
    </message>
    <message>
        <source>&amp;Metric - Centimetres, Metres And Kilograms</source>
        <translation>&amp;Metrisch – centimeters, meters en kilogrammen</translation>
    </message>
    <message>
        <source>&amp;On Hand Counts In</source>
        <translation>&amp;Voorraad telt in</translation>
    </message>
    <message>
        <source>&amp;Pounds Or Kilograms</source>
        <translation>&amp;Ponden of kilogrammen</translation>
    </message>
    <message>
        <source>&amp;Ounces Or Grams</source>
        <translation>&amp;Ounces of grammen</translation>
    </message>
    <message>
        <source>About Carvolin</source>
        <translation>Over Carvolin</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Make &amp;New Fabric</source>
        <translation>&amp;Nieuwe stof</translation>
    </message>
    <message>
        <source>&amp;Read File</source>
        <translation>Bestand &amp;openen</translation>
    </message>
    <message>
        <source>&amp;Plan From Finished Size...</source>
        <translation>&amp;Plannen vanaf de eindmaat...</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Opslaan &amp;als…</translation>
    </message>
    <message>
        <source>Yarn Bank &amp;Location…</source>
        <translation>&amp;Locatie van de garenbank…</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>Written To %1</source>
        <translation>Geschreven naar %1</translation>
    </message>
    <message>
        <source>Enter Basic Construction Of Fabric</source>
        <translation>Basisopbouw van de stof invoeren</translation>
    </message>
    <message>
        <source>Do You Want To Save Fabric Construction ?</source>
        <translation>Wil je de opbouw van de stof opslaan?</translation>
    </message>
    <message>
        <source>Save Data ?</source>
        <translation>Gegevens opslaan?</translation>
    </message>
    <message>
        <source>%1

The Yarn Bank Chosen Before Is Used Instead.</source>
        <translation>%1

In plaats daarvan wordt de eerder gekozen garenbank gebruikt.</translation>
    </message>
    <message>
        <source>%1

The Yarn Bank Shows No Yarns Until The Server Answers; File &gt; Yarn Bank Location… Chooses Another Place.</source>
        <translation>%1

De garenbank toont geen garens tot de server antwoordt; Bestand &gt; Locatie van de garenbank… kiest een andere plek.</translation>
    </message>
</context>
<context>
    <name>carvolin::MainMenuPage</name>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Hoofdmenu – maak een keuze om verder te gaan</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Hoofdmenu</translation>
    </message>
    <message>
        <source>Yarn weight and cost planning for hand weavers
Version %1</source>
        <translation>Garengewicht en kosten plannen voor handwevers
Versie %1</translation>
    </message>
    <message>
        <source>New Work</source>
        <translation>Nieuw werk</translation>
    </message>
    <message>
        <source> Read Saved Fabric </source>
        <translation> Opgeslagen stof openen </translation>
    </message>
    <message>
        <source>  Make New         Fabric</source>
        <extracomment>the run of blanks sets where the caption breaks into two lines on its button</extracomment>
        <translation>Nieuwe stof</translation>
    </message>
    <message>
        <source>Convert Yarn        Size</source>
        <extracomment>the run of blanks sets where the caption breaks into two lines on its button</extracomment>
        <translation>Garennummer        omrekenen</translation>
    </message>
    <message>
        <source>    Yarn Information</source>
        <translation>    Gareninformatie</translation>
    </message>
    <message>
        <source>  Supplier Information</source>
        <translation>  Leveranciersinformatie</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Show Weft</source>
        <translation>Inslag tonen</translation>
    </message>
    <message>
        <source>Show Warp</source>
        <translation>Schering tonen</translation>
    </message>
    <message>
        <source> List Of Materials</source>
        <translation> Materiaallijst</translation>
    </message>
    <message>
        <source>Plan From Finished Size</source>
        <translation>Plannen vanaf de eindmaat</translation>
    </message>
    <message>
        <source>Show Weft Yarns</source>
        <translation>Inslaggarens tonen</translation>
    </message>
    <message>
        <source>Show Warp Yarns</source>
        <translation>Scheringgarens tonen</translation>
    </message>
</context>
<context>
    <name>carvolin::MaterialBillPage</name>
    <message>
        <source>Bill Of Material Form - Make Selection To Proceed</source>
        <translation>Materiaallijst – maak een keuze om verder te gaan</translation>
    </message>
    <message>
        <source>List Of Materials</source>
        <translation>Materiaallijst</translation>
    </message>
    <message>
        <source>Yards Woven:</source>
        <translation>Geweven yards:</translation>
    </message>
    <message>
        <source>Reed Width:</source>
        <translation>Rietbreedte:</translation>
    </message>
    <message>
        <source>Weft Shots / Inch:</source>
        <translation>Inslagen / inch:</translation>
    </message>
    <message>
        <source>Warp Waste:</source>
        <translation>Scheringverlies:</translation>
    </message>
    <message>
        <source>Weft Pattern Repeat:</source>
        <translation>Inslagrapport:</translation>
    </message>
    <message>
        <source>Warp To Wind - Yards:</source>
        <translation>Scheerlengte – yards:</translation>
    </message>
    <message>
        <source>Total Ends:</source>
        <translation>Aantal draden:</translation>
    </message>
    <message>
        <source>Sett - Ends Per Inch:</source>
        <translation>Draden per inch:</translation>
    </message>
    <message>
        <source>Calculate New Woven Length</source>
        <translation>Nieuwe geweven lengte berekenen</translation>
    </message>
    <message>
        <source>Print Specifications</source>
        <translation>Weefbeschrijving afdrukken</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Opslaan als PDF</translation>
    </message>
    <message>
        <source>Export Materials…</source>
        <translation>Materiaallijst exporteren…</translation>
    </message>
    <message>
        <source>Project Record…</source>
        <translation>Projectlogboek…</translation>
    </message>
    <message>
        <source>Yarn To Buy</source>
        <translation>Te kopen garen</translation>
    </message>
    <message>
        <source>Total To Buy</source>
        <translation>Totaal te kopen</translation>
    </message>
    <message>
        <source>Shopping List…</source>
        <translation>Inkooplijst…</translation>
    </message>
    <message>
        <source>Take From Stash</source>
        <translation>Garen afboeken</translation>
    </message>
    <message>
        <source>Safety Margin:</source>
        <translation>Reserve:</translation>
    </message>
    <message>
        <source>Safety Margin</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Added to what each yarn needs before the yarn to buy is rounded up to whole put-ups</source>
        <translation>Komt bij wat elk garen nodig heeft, voordat het te kopen garen wordt afgerond naar hele klossen, strengen of hulzen (de opmaak)</translation>
    </message>
    <message>
        <source>Other Pages</source>
        <translation>Andere pagina&apos;s</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Inslag</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Schering</translation>
    </message>
    <message>
        <source> Main</source>
        <translation> Hoofdmenu</translation>
    </message>
    <message>
        <source>Print Specifications (Alt+P, %1)</source>
        <translation>Weefbeschrijving afdrukken (Alt+P, %1)</translation>
    </message>
    <message>
        <source>%1 Woven:</source>
        <translation>Geweven %1:</translation>
    </message>
    <message>
        <source>Reed Width - cm:</source>
        <translation>Rietbreedte – cm:</translation>
    </message>
    <message>
        <source>Weft Shots / cm:</source>
        <translation>Inslagen / cm:</translation>
    </message>
    <message>
        <source>Warp Waste - cm:</source>
        <translation>Scheringverlies – cm:</translation>
    </message>
    <message>
        <source>Warp To Wind - %1:</source>
        <translation>Scheerlengte – %1:</translation>
    </message>
    <message>
        <source>Sett - Ends Per cm:</source>
        <translation>Draden per cm:</translation>
    </message>
    <message>
        <source>Specification Sheet</source>
        <translation>Weefbeschrijving</translation>
    </message>
    <message>
        <source>Save Specifications As PDF</source>
        <translation>Weefbeschrijving als PDF opslaan</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>%1 Already Exists.<byte value="xd"/>
Do You Want To Replace It ?</source>
        <translation>%1 bestaat al.<byte value="xd"/>
Wil je het vervangen?</translation>
    </message>
</context>
<context>
    <name>carvolin::NavigatorBar</name>
    <message>
        <source>First</source>
        <translation>Eerste</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Laatste</translation>
    </message>
</context>
<context>
    <name>carvolin::Page</name>
    <message>
        <source>Check The Figure</source>
        <translation>Controleer het getal</translation>
    </message>
    <message>
        <source>%1 (Alt+%2)</source>
        <extracomment>a button&apos;s tool tip: its caption, then the key that presses it</extracomment>
        <translation>%1 (Alt+%2)</translation>
    </message>
</context>
<context>
    <name>carvolin::PlannerPage</name>
    <message>
        <source>Number Of Pieces:</source>
        <translation>Aantal stuks:</translation>
    </message>
    <message>
        <source>Finished Length Of One Piece - Inches:</source>
        <translation>Afgewerkte lengte per stuk – inches:</translation>
    </message>
    <message>
        <source>Finished Length Of One Piece - Centimetres:</source>
        <translation>Afgewerkte lengte per stuk – centimeters:</translation>
    </message>
    <message>
        <source>Finished Width - Inches:</source>
        <translation>Afgewerkte breedte – inches:</translation>
    </message>
    <message>
        <source>Finished Width - Centimetres:</source>
        <translation>Afgewerkte breedte – centimeters:</translation>
    </message>
    <message>
        <source>Hem Or Fringe Allowance - Inches:</source>
        <translation>Toeslag voor zoom of franje – inches:</translation>
    </message>
    <message>
        <source>Hem Or Fringe Allowance - Centimetres:</source>
        <translation>Toeslag voor zoom of franje – centimeters:</translation>
    </message>
    <message>
        <source>Extra Length For Sampling - Inches:</source>
        <translation>Extra lengte voor proefweven – inches:</translation>
    </message>
    <message>
        <source>Extra Length For Sampling - Centimetres:</source>
        <translation>Extra lengte voor proefweven – centimeters:</translation>
    </message>
    <message>
        <source>Loom Waste - Inches:</source>
        <translation>Weefverlies – inches:</translation>
    </message>
    <message>
        <source>Loom Waste - Centimetres:</source>
        <translation>Weefverlies – centimeters:</translation>
    </message>
    <message>
        <source>Ends Per Inch (Sett):</source>
        <translation>Draden per inch (scheringdichtheid):</translation>
    </message>
    <message>
        <source>Ends Per Centimetre (Sett):</source>
        <translation>Draden per centimeter (scheringdichtheid):</translation>
    </message>
    <message>
        <source>Picks Per Inch:</source>
        <translation>Inslagen per inch:</translation>
    </message>
    <message>
        <source>Picks Per Centimetre:</source>
        <translation>Inslagen per centimeter:</translation>
    </message>
    <message>
        <source>Take-Up In Length - Percent:</source>
        <translation>Inweving in de lengte – procent:</translation>
    </message>
    <message>
        <source>Shrinkage In Length - Percent:</source>
        <translation>Krimp in de lengte – procent:</translation>
    </message>
    <message>
        <source>Draw-In In Width - Percent:</source>
        <translation>Versmalling in de breedte – procent:</translation>
    </message>
    <message>
        <source>Shrinkage In Width - Percent:</source>
        <translation>Krimp in de breedte – procent:</translation>
    </message>
    <message>
        <source>Ends In One Warp Pattern Repeat:</source>
        <translation>Draden in één scheringrapport:</translation>
    </message>
    <message>
        <source>Take-Up:</source>
        <translation>Inweving:</translation>
    </message>
    <message>
        <source>Shrinkage In Length:</source>
        <translation>Krimp in de lengte:</translation>
    </message>
    <message>
        <source>Draw-In:</source>
        <translation>Versmalling:</translation>
    </message>
    <message>
        <source>Shrinkage In Width:</source>
        <translation>Krimp in de breedte:</translation>
    </message>
    <message>
        <source>Plan From Finished Size</source>
        <translation>Plannen vanaf de eindmaat</translation>
    </message>
    <message>
        <source>The size of one finished piece; blank allowances and percentages count as 0</source>
        <translation>De maat van één afgewerkt stuk; lege toeslagen en percentages tellen als 0</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Eenheden:</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Eenheden</translation>
    </message>
    <message>
        <source>Inches And Yards</source>
        <translation>Inches en yards</translation>
    </message>
    <message>
        <source>Centimetres And Metres</source>
        <translation>Centimeters en meters</translation>
    </message>
    <message>
        <source>Plan Figures</source>
        <translation>Geplande getallen</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berekenen</translation>
    </message>
    <message>
        <source>Use These Figures</source>
        <translation>Deze getallen overnemen</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hoofdmenu</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Hoofdmenu – maak een keuze om verder te gaan</translation>
    </message>
    <message>
        <source>Your Own Figures, From Finished Projects Like This Cloth</source>
        <translation>Je eigen getallen, uit afgewerkte projecten zoals deze stof</translation>
    </message>
    <message>
        <source>Weave:</source>
        <translation>Binding:</translation>
    </message>
    <message>
        <source>Weave</source>
        <translation>Binding</translation>
    </message>
    <message>
        <source>Main Warp Yarn:</source>
        <translation>Scheringgaren:</translation>
    </message>
    <message>
        <source>Main Warp Yarn</source>
        <translation>Hoofdscheringgaren</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Overnemen</translation>
    </message>
    <message>
        <source>Any Yarn</source>
        <translation>Elk garen</translation>
    </message>
    <message>
        <source>Not yet: no two finished projects like this one measured it</source>
        <translation>Nog niet: geen twee vergelijkbare projecten hebben het gemeten</translation>
    </message>
    <message>
        <source>Use %1</source>
        <extracomment>the name a screen reader gives the button: &quot;Use&quot; and the figure it puts in the box</extracomment>
        <translation>%1 overnemen</translation>
    </message>
    <message>
        <source>Using These Figures Starts A New Fabric, Which Clears The Weft And Warp Yarns Of The Design On Hand.
Do You Want To Start A New Fabric?</source>
        <translation>Met deze getallen begint een nieuwe stof, en daarbij worden de inslag- en scheringgarens van het huidige ontwerp weggehaald.
Wil je een nieuwe stof beginnen?</translation>
    </message>
    <message>
        <source>Start A New Fabric?</source>
        <translation>Een nieuwe stof beginnen?</translation>
    </message>
</context>
<context>
    <name>carvolin::ProjectRecordWindow</name>
    <message>
        <source>Planned</source>
        <translation>Gepland</translation>
    </message>
    <message>
        <source>Planned:</source>
        <translation>Gepland:</translation>
    </message>
    <message>
        <source>Warped</source>
        <translation>Geschoren</translation>
    </message>
    <message>
        <source>Warped:</source>
        <translation>Geschoren:</translation>
    </message>
    <message>
        <source>Off The Loom</source>
        <translation>Van het getouw</translation>
    </message>
    <message>
        <source>Off The Loom:</source>
        <translation>Van het getouw:</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Finished:</source>
        <translation>Klaar:</translation>
    </message>
    <message>
        <source>Project Record - %1</source>
        <translation>Projectlogboek – %1</translation>
    </message>
    <message>
        <source>The Cloth</source>
        <translation>De stof</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Naam:</translation>
    </message>
    <message>
        <source>&amp;Weave:</source>
        <translation>&amp;Binding:</translation>
    </message>
    <message>
        <source>yyyy-mm-dd</source>
        <extracomment>how a date is typed in the box: year, month, day in digits</extracomment>
        <translation>jjjj-mm-dd</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Today: %1</source>
        <extracomment>the name a screen reader gives the Today button beside a date box</extracomment>
        <translation>Vandaag: %1</translation>
    </message>
    <message>
        <source>The Plan</source>
        <translation>Het plan</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Gemeten</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>a measurement box&apos;s label: its caption and a colon</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>What Really Happened</source>
        <translation>Wat er werkelijk gebeurde</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Verlies</translation>
    </message>
    <message>
        <source>Real</source>
        <translation>Werkelijk</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Verschil</translation>
    </message>
    <message>
        <source>Yarns - %1</source>
        <translation>Garens – %1</translation>
    </message>
    <message>
        <source>Yarns</source>
        <translation>Garens</translation>
    </message>
    <message>
        <source>Yarn</source>
        <translation>Garen</translation>
    </message>
    <message>
        <source>In</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Bill Asked</source>
        <translation>Volgens materiaallijst</translation>
    </message>
    <message>
        <source>Set Aside</source>
        <translation>Apart gelegd</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Gebruikt</translation>
    </message>
    <message>
        <source>Used - Asked</source>
        <translation>Afwijking</translation>
    </message>
    <message>
        <source>Type what you set aside for the cloth (the bill&apos;s figure when blank) and what was left after weaving</source>
        <translation>Typ wat je voor de stof apart hebt gelegd (leeg: het getal van de materiaallijst) en wat er na het weven over was</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foto&apos;s</translation>
    </message>
    <message>
        <source>Double-click a photo (or press Enter) to see it full size</source>
        <translation>Dubbelklik op een foto (of druk op Enter) om hem op ware grootte te zien</translation>
    </message>
    <message>
        <source>&amp;Add Photo…</source>
        <translation>Foto &amp;toevoegen…</translation>
    </message>
    <message>
        <source>Remove Photo</source>
        <translation>Foto verwijderen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Opslaan</translation>
    </message>
    <message>
        <source>&amp;Print Project Sheet…</source>
        <translation>Projectblad &amp;afdrukken…</translation>
    </message>
    <message>
        <source>Save Sheet As P&amp;DF…</source>
        <translation>Blad als P&amp;DF opslaan…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;luiten</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Schering</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Inslag</translation>
    </message>
    <message>
        <source>Please Give The Project A Name</source>
        <translation>Geef het project een naam</translation>
    </message>
    <message>
        <source>The Date %1 Must Be Written Like 2027-01-31 - &quot;%2&quot; Was Not Stored</source>
        <translation>De datum %1 moet geschreven worden als 2027-01-31 – “%2” is niet opgeslagen</translation>
    </message>
    <message>
        <source>The Project Record Could Not Be Saved In The Yarn Bank (%1) - Your Figures Are Still In The Window</source>
        <translation>Het projectlogboek kon niet in de garenbank worden opgeslagen (%1) – je getallen staan nog in het venster</translation>
    </message>
    <message>
        <source>The Photos Of This Project Cannot Be Read (%1)</source>
        <translation>De foto&apos;s van dit project kunnen niet worden gelezen (%1)</translation>
    </message>
    <message>
        <source>Photo %1</source>
        <translation>Foto %1</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 pixels</translation>
    </message>
    <message>
        <source>Add A Photo Of The Cloth</source>
        <translation>Foto van de stof toevoegen</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png)</source>
        <translation>Foto&apos;s (*.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>The File %1 Cannot Be Read (%2), So No Photo Was Added</source>
        <translation>Het bestand %1 kan niet worden gelezen (%2), dus er is geen foto toegevoegd</translation>
    </message>
    <message>
        <source>The Photo Could Not Be Kept In The Yarn Bank (%1)</source>
        <translation>De foto kon niet in de garenbank worden bewaard (%1)</translation>
    </message>
    <message>
        <source>Remove Photo %1 From This Project?</source>
        <translation>Foto %1 uit dit project verwijderen?</translation>
    </message>
    <message>
        <source>The Photo Could Not Be Removed (%1)</source>
        <translation>De foto kon niet worden verwijderd (%1)</translation>
    </message>
    <message>
        <source>%1 - Photo %2</source>
        <translation>%1 – foto %2</translation>
    </message>
    <message>
        <source>Project Sheet</source>
        <translation>Projectblad</translation>
    </message>
    <message>
        <source>Save Project Sheet As PDF</source>
        <translation>Projectblad als PDF opslaan</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>Please Save The Design First: Its Project Record Is Kept With The Design&apos;s File</source>
        <translation>Sla eerst het ontwerp op: het projectlogboek wordt bij het bestand van het ontwerp bewaard</translation>
    </message>
    <message>
        <source>Project Records Are Kept In The Yarn Bank, Which Is Not Open - Please Choose Yarn Bank Location In The File Menu</source>
        <translation>Projectlogboeken worden in de garenbank bewaard, en die is niet geopend – kies Locatie van de garenbank in het menu Bestand</translation>
    </message>
    <message>
        <source>The Project Records Cannot Be Read From The Yarn Bank (%1)</source>
        <translation>De projectlogboeken kunnen niet uit de garenbank worden gelezen (%1)</translation>
    </message>
</context>
<context>
    <name>carvolin::ProjectsWindow</name>
    <message>
        <source>Projects</source>
        <translation>Projecten</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Zoeken:</translation>
    </message>
    <message>
        <source>Words of a name, a stage, a weave, a yarn or the notes</source>
        <translation>Woorden uit een naam, een fase, een binding, een garen of de notities</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Gepland</translation>
    </message>
    <message>
        <source>Warped</source>
        <translation>Geschoren</translation>
    </message>
    <message>
        <source>Off The Loom</source>
        <translation>Van het getouw</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Main Yarns</source>
        <translation>Hoofdgarens</translation>
    </message>
    <message>
        <source>&amp;Open Record</source>
        <translation>Logboek &amp;openen</translation>
    </message>
    <message>
        <source>Open &amp;Design</source>
        <translation>Ont&amp;werp openen</translation>
    </message>
    <message>
        <source>D&amp;elete…</source>
        <translation>&amp;Verwijderen…</translation>
    </message>
    <message>
        <source>&amp;Undo Delete</source>
        <translation>Verwijderen ongedaan &amp;maken</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>The Project Records Cannot Be Read From The Yarn Bank (%1)</source>
        <translation>De projectlogboeken kunnen niet uit de garenbank worden gelezen (%1)</translation>
    </message>
    <message>
        <source>The first photo of %1</source>
        <translation>De eerste foto van %1</translation>
    </message>
    <message>
        <source>The Design Of %1 Can No Longer Be Found:
%2
Use Read File To Look For It Elsewhere.</source>
        <translation>Het ontwerp van %1 is niet meer te vinden:
%2
Gebruik Bestand openen om het ergens anders te zoeken.</translation>
    </message>
    <message>
        <source>Delete The Project Record %1 With Its Measurements, Notes And Photos?
Undo Delete Puts It Back Until This Window Is Closed.</source>
        <translation>Het projectlogboek %1 met zijn metingen, notities en foto&apos;s verwijderen?
Verwijderen ongedaan maken zet het terug zolang dit venster open is.</translation>
    </message>
    <message>
        <source>Delete Project?</source>
        <translation>Project verwijderen?</translation>
    </message>
    <message>
        <source>The Project Could Not Be Deleted (%1)</source>
        <translation>Het project kon niet worden verwijderd (%1)</translation>
    </message>
    <message>
        <source>The Project Could Not Be Put Back (%1)</source>
        <translation>Het project kon niet worden teruggezet (%1)</translation>
    </message>
    <message>
        <source>Project Records Are Kept In The Yarn Bank, Which Is Not Open - Please Choose Yarn Bank Location In The File Menu</source>
        <translation>Projectlogboeken worden in de garenbank bewaard, en die is niet geopend – kies Locatie van de garenbank in het menu Bestand</translation>
    </message>
    <message>
        <source>Pro&amp;ject Record…</source>
        <translation>Pro&amp;jectlogboek…</translation>
    </message>
    <message>
        <source>Pr&amp;ojects…</source>
        <translation>P&amp;rojecten…</translation>
    </message>
</context>
<context>
    <name>carvolin::RecordNavigator</name>
    <message>
        <source>No yarn database has been chosen.</source>
        <translation>Er is geen garendatabase gekozen.</translation>
    </message>
    <message>
        <source>Yarn Description</source>
        <translation>Garenbeschrijving</translation>
    </message>
    <message>
        <source>Yield</source>
        <translation>Looplengte</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Prijs</translation>
    </message>
    <message>
        <source>Fiber Contents</source>
        <translation>Vezelsamenstelling</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Leverancier</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>SupplierName</source>
        <translation>Naam leverancier</translation>
    </message>
    <message>
        <source>ContactName</source>
        <translation>Contactpersoon</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>StateOrProvince</source>
        <translation>Staat of provincie</translation>
    </message>
    <message>
        <source>PostalCode</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>PhoneNumber</source>
        <translation>Telefoonnummer</translation>
    </message>
    <message>
        <source>FaxNumber</source>
        <translation>Faxnummer</translation>
    </message>
    <message>
        <source>EmailAddress</source>
        <translation>E-mailadres</translation>
    </message>
    <message>
        <source>Web URL  www</source>
        <translation>Webadres</translation>
    </message>
    <message>
        <source>The yarn database is not open, so no yarn can be added.</source>
        <translation>De garendatabase is niet geopend, dus er kan geen garen worden toegevoegd.</translation>
    </message>
    <message>
        <source>The yarn database is not open, so no supplier can be added.</source>
        <translation>De garendatabase is niet geopend, dus er kan geen leverancier worden toegevoegd.</translation>
    </message>
    <message>
        <source>The %1 is too long: at most %2 characters fit, and it has %3.</source>
        <translation>“%1” is te lang: er passen hoogstens %2 tekens in, en het heeft er %3.</translation>
    </message>
    <message>
        <source>The yield (yards per pound) must be a number, such as 3360; &quot;%1&quot; is not a number.</source>
        <translation>De looplengte (yards per pond) moet een getal zijn, zoals 3360; “%1” is geen getal.</translation>
    </message>
    <message>
        <source>The yield (yards per pound) %1 is too big; it can be at most %2.</source>
        <translation>De looplengte (yards per pond) %1 is te groot; hij kan hoogstens %2 zijn.</translation>
    </message>
    <message>
        <source>The cost per pound %1 is too big to keep.</source>
        <translation>De prijs per pond %1 is te groot om te bewaren.</translation>
    </message>
    <message>
        <source>The cost per pound must be an amount of money, such as 18.50; &quot;%1&quot; is not a number.</source>
        <translation>De prijs per pond moet een geldbedrag zijn, zoals 18,50; “%1” is geen getal.</translation>
    </message>
    <message>
        <source>The Yield - Yards/Pound Box Is Empty.
Every Figure Of A Yarn Needs Its Yield: Type The Yards Per Pound (Such As 3360), Or Double-Click The Box To Work It Out With The Converter, Then Save Again.</source>
        <translation>Het vak Looplengte – yards/pond is leeg.
Elk getal van een garen heeft zijn looplengte nodig: typ de yards per pond (zoals 3360), of dubbelklik op het vak om hem met de omrekenaar te bepalen, en sla dan opnieuw op.</translation>
    </message>
    <message>
        <source>The yarn bank is full: yarn numbers cannot go past %1, so the yarn has not been saved.</source>
        <translation>De garenbank is vol: de nummers van de garens kunnen niet hoger worden dan %1, dus het garen is niet opgeslagen.</translation>
    </message>
    <message>
        <source>Press Save/Update Again To Store Yours Over Theirs, Or Cancel To Keep Theirs.</source>
        <translation>Druk nog eens op Opslaan/bijwerken om jouw versie over de andere op te slaan, of op Annuleren om de andere te houden.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a stored column&apos;s name and its value, one of the lines of a row</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Someone Else Changed This Yarn Since You Read It, So Nothing Was Deleted.

Their Values Now:
%1

What You Typed Is Still On Screen. %2</source>
        <translation>Iemand anders heeft dit garen gewijzigd sinds je het las, dus er is niets verwijderd.

De waarden nu:
%1

Wat je hebt getypt staat nog op het scherm. %2</translation>
    </message>
    <message>
        <source>Someone Else Changed This Yarn Since You Read It, So Nothing Was Saved.

Their Values Now:
%1

What You Typed Is Still On Screen. %2</source>
        <translation>Iemand anders heeft dit garen gewijzigd sinds je het las, dus er is niets opgeslagen.

De waarden nu:
%1

Wat je hebt getypt staat nog op het scherm. %2</translation>
    </message>
    <message>
        <source>Someone Else Changed This Supplier Since You Read It, So Nothing Was Deleted.

Their Values Now:
%1

What You Typed Is Still On Screen. %2</source>
        <translation>Iemand anders heeft deze leverancier gewijzigd sinds je hem las, dus er is niets verwijderd.

De waarden nu:
%1

Wat je hebt getypt staat nog op het scherm. %2</translation>
    </message>
    <message>
        <source>Someone Else Changed This Supplier Since You Read It, So Nothing Was Saved.

Their Values Now:
%1

What You Typed Is Still On Screen. %2</source>
        <translation>Iemand anders heeft deze leverancier gewijzigd sinds je hem las, dus er is niets opgeslagen.

De waarden nu:
%1

Wat je hebt getypt staat nog op het scherm. %2</translation>
    </message>
    <message>
        <source>Someone Else Deleted This Yarn From The Yarn Bank, So Nothing Was Saved.

What You Typed Is Still On Screen: Press Save/Update To Store It As A New Yarn, Or Cancel To Let It Go.</source>
        <translation>Iemand anders heeft dit garen uit de garenbank verwijderd, dus er is niets opgeslagen.

Wat je hebt getypt staat nog op het scherm: druk op Opslaan/bijwerken om het als nieuw garen op te slaan, of op Annuleren om het te laten gaan.</translation>
    </message>
    <message>
        <source>Someone Else Deleted This Supplier From The Yarn Bank, So Nothing Was Saved.

What You Typed Is Still On Screen: Press Save/Update To Store It As A New Supplier, Or Cancel To Let It Go.</source>
        <translation>Iemand anders heeft deze leverancier uit de garenbank verwijderd, dus er is niets opgeslagen.

Wat je hebt getypt staat nog op het scherm: druk op Opslaan/bijwerken om hem als nieuwe leverancier op te slaan, of op Annuleren om hem te laten gaan.</translation>
    </message>
    <message>
        <source>The Yarn Was Not Saved</source>
        <translation>Het garen is niet opgeslagen</translation>
    </message>
    <message>
        <source>The Supplier Was Not Saved</source>
        <translation>De leverancier is niet opgeslagen</translation>
    </message>
    <message>
        <source>The Yarn Could Not Be Saved.</source>
        <translation>Het garen kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The Supplier Could Not Be Saved.</source>
        <translation>De leverancier kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The yarn database is not open, so the yarn cannot be saved.</source>
        <translation>De garendatabase is niet geopend, dus het garen kan niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The yarn database is not open, so the supplier cannot be saved.</source>
        <translation>De garendatabase is niet geopend, dus de leverancier kan niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The Yarn Was Not Deleted</source>
        <translation>Het garen is niet verwijderd</translation>
    </message>
    <message>
        <source>The Supplier Was Not Deleted</source>
        <translation>De leverancier is niet verwijderd</translation>
    </message>
    <message>
        <source>The Yarn Could Not Be Deleted.</source>
        <translation>Het garen kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>The Supplier Could Not Be Deleted.</source>
        <translation>De leverancier kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>Someone Else Had Already Deleted This Yarn From The Yarn Bank.</source>
        <translation>Iemand anders had dit garen al uit de garenbank verwijderd.</translation>
    </message>
    <message>
        <source>Someone Else Had Already Deleted This Supplier From The Yarn Bank.</source>
        <translation>Iemand anders had deze leverancier al uit de garenbank verwijderd.</translation>
    </message>
    <message>
        <source>Press Delete Again To Delete It As It Is Now.</source>
        <translation>Druk nog eens op Verwijderen om het te verwijderen zoals het nu is.</translation>
    </message>
</context>
<context>
    <name>carvolin::RecordPage</name>
    <message>
        <source>Add New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Save/UpDate</source>
        <translation>Opslaan/bijwerken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hoofdmenu</translation>
    </message>
    <message>
        <source>Add New Yarn</source>
        <translation>Nieuw garen toevoegen</translation>
    </message>
    <message>
        <source>Save/Update</source>
        <translation>Opslaan/bijwerken</translation>
    </message>
    <message>
        <source>Edit Yarn</source>
        <translation>Garen bewerken</translation>
    </message>
</context>
<context>
    <name>carvolin::StashWindow</name>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Afdrukken…</translation>
    </message>
    <message>
        <source>Save As P&amp;DF…</source>
        <translation>Opslaan als P&amp;DF…</translation>
    </message>
    <message>
        <source>E&amp;xport CSV…</source>
        <translation>CSV e&amp;xporteren…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Save %1 As PDF</source>
        <translation>%1 als PDF opslaan</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>%1 exporteren</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>The %1</source>
        <extracomment>the list&apos;s file in a message, as &quot;The Shopping List Could Not Be Written To...&quot;</extracomment>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>carvolin::SupplierPage</name>
    <message>
        <source>Save Changes To This Supplier?
%1</source>
        <translation>Wijzigingen aan deze leverancier opslaan?
%1</translation>
    </message>
    <message>
        <source>Delete This Supplier?
%1</source>
        <translation>Deze leverancier verwijderen?
%1</translation>
    </message>
    <message>
        <source>Supplier Information</source>
        <translation>Leveranciersinformatie</translation>
    </message>
    <message>
        <source>Suppliers</source>
        <translation>Leveranciers</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Leverancier</translation>
    </message>
    <message>
        <source>Supplier:</source>
        <translation>Leverancier:</translation>
    </message>
    <message>
        <source>Contact:</source>
        <translation>Contactpersoon:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Plaats:</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>of an address: the state or province</extracomment>
        <translation>Provincie:</translation>
    </message>
    <message>
        <source>Zip Code:</source>
        <translation>Postcode:</translation>
    </message>
    <message>
        <source>Phone Number:</source>
        <translation>Telefoonnummer:</translation>
    </message>
    <message>
        <source>Fax Number:</source>
        <translation>Faxnummer:</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Web Site http://www.</source>
        <translation>Website http://www.</translation>
    </message>
    <message>
        <source>Supplier number</source>
        <translation>Leveranciersnummer</translation>
    </message>
    <message>
        <source>New Supplier</source>
        <translation>Nieuwe leverancier</translation>
    </message>
    <message>
        <source>Supplier %1 of %2</source>
        <translation>Leverancier %1 van %2</translation>
    </message>
    <message>
        <source>No Supplier Shown</source>
        <translation>Geen leverancier getoond</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Hoofdmenu – maak een keuze om verder te gaan</translation>
    </message>
</context>
<context>
    <name>carvolin::WarpPage</name>
    <message>
        <source>Warp Form - Make Selection To Proceed</source>
        <translation>Schering – maak een keuze om verder te gaan</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Schering</translation>
    </message>
    <message>
        <source>Warp yarns</source>
        <translation>Scheringgarens</translation>
    </message>
    <message>
        <source>YID</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Warp Pattern Repeat:</source>
        <translation>Scheringrapport:</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>Rest:</translation>
    </message>
    <message>
        <source>Warp Ends:</source>
        <translation>Scheringdraden:</translation>
    </message>
    <message>
        <source>Select Yarn</source>
        <translation>Garen kiezen</translation>
    </message>
    <message>
        <source> Number Of      Warp Ends</source>
        <translation> Aantal      scheringdraden</translation>
    </message>
    <message>
        <source>X</source>
        <extracomment>the multiplication sign between the ends and the number of repeats</extracomment>
        <translation>X</translation>
    </message>
    <message>
        <source>Number Of Repeats:</source>
        <translation>Aantal rapporten:</translation>
    </message>
    <message>
        <source>Extra Ends</source>
        <translation>Extra draden</translation>
    </message>
    <message>
        <source>Add Yarn</source>
        <translation>Garen toevoegen</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Inslag</translation>
    </message>
    <message>
        <source> Main</source>
        <translation> Hoofdmenu</translation>
    </message>
    <message>
        <source>Save Fabric Construction</source>
        <translation>Opbouw van de stof opslaan</translation>
    </message>
    <message>
        <source> List Of Materials</source>
        <translation> Materiaallijst</translation>
    </message>
    <message>
        <source>Fabric Preview</source>
        <translation>Voorbeeld van de stof</translation>
    </message>
    <message>
        <source>Warp To Wind - Yards:</source>
        <translation>Scheerlengte – yards:</translation>
    </message>
    <message>
        <source>Total Ends:</source>
        <translation>Aantal draden:</translation>
    </message>
    <message>
        <source>Sett - Ends Per Inch:</source>
        <translation>Draden per inch:</translation>
    </message>
    <message>
        <source>Enter Weft Information</source>
        <translation>Inslag invoeren</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Hoofdmenu – maak een keuze om verder te gaan</translation>
    </message>
    <message>
        <source>Warp To Wind - %1:</source>
        <translation>Scheerlengte – %1:</translation>
    </message>
    <message>
        <source>Sett - Ends Per cm:</source>
        <translation>Draden per cm:</translation>
    </message>
</context>
<context>
    <name>carvolin::WeftPage</name>
    <message>
        <source>Enter Weft Information</source>
        <translation>Inslag invoeren</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Inslag</translation>
    </message>
    <message>
        <source>Weft yarns</source>
        <translation>Inslaggarens</translation>
    </message>
    <message>
        <source>Reed Width:</source>
        <translation>Rietbreedte:</translation>
    </message>
    <message>
        <source>Weft Repeat:</source>
        <translation>Inslagrapport:</translation>
    </message>
    <message>
        <source>Shots/inch:</source>
        <translation>Inslagen/inch:</translation>
    </message>
    <message>
        <source>Change Reed Width</source>
        <translation>Rietbreedte wijzigen</translation>
    </message>
    <message>
        <source>Change Weft Repeat</source>
        <translation>Inslagrapport wijzigen</translation>
    </message>
    <message>
        <source>Change Weft Shots/Inch</source>
        <translation>Inslagen/inch wijzigen</translation>
    </message>
    <message>
        <source>Select Yarn</source>
        <translation>Garen kiezen</translation>
    </message>
    <message>
        <source> Shots/Repeat</source>
        <translation> Inslagen/rapport</translation>
    </message>
    <message>
        <source>Add Yarn</source>
        <translation>Garen toevoegen</translation>
    </message>
    <message>
        <source> List Of Materials</source>
        <translation> Materiaallijst</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Schering</translation>
    </message>
    <message>
        <source> Main</source>
        <translation> Hoofdmenu</translation>
    </message>
    <message>
        <source>Fabric Preview</source>
        <translation>Voorbeeld van de stof</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Hoofdmenu – maak een keuze om verder te gaan</translation>
    </message>
    <message>
        <source>Bill Of Material Form - Make Selection To Proceed</source>
        <translation>Materiaallijst – maak een keuze om verder te gaan</translation>
    </message>
    <message>
        <source>Reed Width - cm:</source>
        <translation>Rietbreedte – cm:</translation>
    </message>
    <message>
        <source>Shots/cm:</source>
        <translation>Inslagen/cm:</translation>
    </message>
    <message>
        <source>Change Weft Shots/cm</source>
        <translation>Inslagen/cm wijzigen</translation>
    </message>
    <message>
        <source>Warp Form - Make Selection To Proceed</source>
        <translation>Schering – maak een keuze om verder te gaan</translation>
    </message>
</context>
<context>
    <name>carvolin::YarnBankLocationDialog</name>
    <message>
        <source>Yarn Bank Location</source>
        <translation>Locatie van de garenbank</translation>
    </message>
    <message>
        <source>Where do the yarns and suppliers live?</source>
        <translation>Waar staan de garens en leveranciers?</translation>
    </message>
    <message>
        <source>This &amp;computer</source>
        <translation>&amp;Deze computer</translation>
    </message>
    <message>
        <source>A &amp;shared server</source>
        <translation>Een &amp;gedeelde server</translation>
    </message>
    <message>
        <source>Shared server</source>
        <translation>Gedeelde server</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Poort:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>Data&amp;base:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>Gebruikers&amp;naam:</translation>
    </message>
    <message>
        <source>&amp;TLS:</source>
        <extracomment>the encryption of the connection to the server</extracomment>
        <translation>&amp;TLS:</translation>
    </message>
    <message>
        <source>The password comes from ~/.pgpass, or is asked for once.</source>
        <translation>Het wachtwoord komt uit ~/.pgpass, of er wordt één keer om gevraagd.</translation>
    </message>
    <message>
        <source>Test Co&amp;nnection</source>
        <translation>&amp;Verbinding testen</translation>
    </message>
    <message>
        <source>Copy This Computer&apos;s Yarn Bank To The Server</source>
        <translation>De garenbank van deze computer naar de server kopiëren</translation>
    </message>
    <message>
        <source>&amp;Use This Yarn Bank</source>
        <translation>Deze garenbank gebr&amp;uiken</translation>
    </message>
    <message>
        <source>Please Fill In The Host Box With The Shared Server&apos;s Host.</source>
        <translation>Vul in het vak Host de host van de gedeelde server in.</translation>
    </message>
    <message>
        <source>Please Fill In The Database Box With The Shared Server&apos;s Database.</source>
        <translation>Vul in het vak Database de database van de gedeelde server in.</translation>
    </message>
    <message>
        <source>Please Fill In The User Name Box With The Shared Server&apos;s User Name.</source>
        <translation>Vul in het vak Gebruikersnaam de gebruikersnaam voor de gedeelde server in.</translation>
    </message>
    <message>
        <source>The Host, Database Or User Name Holds A Character A Server Address Cannot Carry; Please Check Them.</source>
        <translation>De host, de database of de gebruikersnaam bevat een teken dat niet in een serveradres kan staan; controleer ze.</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Verbinding testen</translation>
    </message>
    <message>
        <source>The Server Answered. The Database %1 Is Empty: The Yarn Bank&apos;s Tables Will Be Made When You Use It, And This Computer&apos;s Yarns Can Then Be Copied Into It.</source>
        <translation>De server heeft geantwoord. De database %1 is leeg: de tabellen van de garenbank worden gemaakt als je hem gebruikt, en daarna kunnen de garens van deze computer erin gekopieerd worden.</translation>
    </message>
    <message>
        <source>The Server Answered. The Database %1 Holds A Yarn Bank Of %2 Yarns.</source>
        <translation>De server heeft geantwoord. De database %1 bevat een garenbank met %2 garens.</translation>
    </message>
    <message>
        <source>The Server Answered. The Database %1 Holds A Yarn Bank.</source>
        <translation>De server heeft geantwoord. De database %1 bevat een garenbank.</translation>
    </message>
    <message>
        <source>Copy Every Yarn And Supplier Of This Computer&apos;s Yarn Bank
%1
To The Database %2 On %3?</source>
        <translation>Alle garens en leveranciers van de garenbank van deze computer
%1
naar de database %2 op %3 kopiëren?</translation>
    </message>
    <message>
        <source>Copy Yarn Bank</source>
        <translation>Garenbank kopiëren</translation>
    </message>
    <message>
        <source>The Project Records Could Not Be Copied (%1); They Are Still In This Computer&apos;s Yarn Bank.</source>
        <translation>De projectlogboeken konden niet worden gekopieerd (%1); ze staan nog in de garenbank van deze computer.</translation>
    </message>
    <message>
        <source>%1 Project Records Were Copied With Their Photos.</source>
        <translation>%1 projectlogboeken zijn met hun foto&apos;s gekopieerd.</translation>
    </message>
</context>
<context>
    <name>carvolin::YarnBankModel</name>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Fiber Contents</source>
        <translation>Vezelsamenstelling</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>column heading: the yarn&apos;s count, such as 8/2</extracomment>
        <translation>Garennummer</translation>
    </message>
    <message>
        <source>Yield - Yards/Pound</source>
        <translation>Looplengte – yards/pond</translation>
    </message>
    <message>
        <source>Cost Per Pound</source>
        <translation>Prijs per pond</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Leverancier</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Press Enter To Store Yours Over Theirs, Or Esc To Keep Theirs.</source>
        <translation>Druk op Enter om jouw versie over de andere op te slaan, of op Esc om de andere te houden.</translation>
    </message>
    <message>
        <source>Someone Else Deleted This Yarn From The Yarn Bank, So Nothing Was Saved.</source>
        <translation>Iemand anders heeft dit garen uit de garenbank verwijderd, dus er is niets opgeslagen.</translation>
    </message>
    <message>
        <source>This Yarn Could Not Be Found In The Yarn Bank Table.</source>
        <translation>Dit garen is niet gevonden in de tabel van de garenbank.</translation>
    </message>
</context>
<context>
    <name>carvolin::YarnBankPage</name>
    <message>
        <source>Save Changes To This Yarn?
%1</source>
        <translation>Wijzigingen aan dit garen opslaan?
%1</translation>
    </message>
    <message>
        <source>Delete This Yarn?
%1</source>
        <translation>Dit garen verwijderen?
%1</translation>
    </message>
    <message>
        <source>Yarn Information</source>
        <translation>Gareninformatie</translation>
    </message>
    <message>
        <source>Yarn Bank</source>
        <translation>Garenbank</translation>
    </message>
    <message>
        <source>Yarn</source>
        <translation>Garen</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschrijving:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Kleur:</translation>
    </message>
    <message>
        <source>Colour swatch</source>
        <translation>Kleurstaal</translation>
    </message>
    <message>
        <source>Fiber Contents:</source>
        <translation>Vezelsamenstelling:</translation>
    </message>
    <message>
        <source>Yield - Yards/Pound:</source>
        <translation>Looplengte – yards/pond:</translation>
    </message>
    <message>
        <source>Cost Per Pound:</source>
        <translation>Prijs per pond:</translation>
    </message>
    <message>
        <source>Supplier:</source>
        <translation>Leverancier:</translation>
    </message>
    <message>
        <source>Select Supplier:</source>
        <translation>Kies leverancier:</translation>
    </message>
    <message>
        <source>Put-Up:</source>
        <translation>Opmaak:</translation>
    </message>
    <message>
        <source>like 250 g cone</source>
        <extracomment>&quot;250 g cone&quot; is typed as shown: the box takes the words cone, skein and tube</extracomment>
        <translation>zoals 250 g cone</translation>
    </message>
    <message>
        <source>How the yarn is sold: the weight of one cone, skein or tube with its unit, like 250 g cone, 1 lb skein or 8 oz tube</source>
        <extracomment>the examples 250 g cone, 1 lb skein and 8 oz tube are typed as shown: the box takes these words</extracomment>
        <translation>Hoe het garen verkocht wordt: het gewicht van één klos, streng of huls met de eenheid, getypt als 250 g cone, 1 lb skein of 8 oz tube</translation>
    </message>
    <message>
        <source>Yarn Number:</source>
        <translation>Nummer:</translation>
    </message>
    <message>
        <source>New Yarn</source>
        <translation>Nieuw garen</translation>
    </message>
    <message>
        <source>Yarn %1 of %2</source>
        <translation>Garen %1 van %2</translation>
    </message>
    <message>
        <source>No Yarn Shown</source>
        <translation>Geen garen getoond</translation>
    </message>
    <message>
        <source>Yarn Bank Table</source>
        <translation>Tabel van de garenbank</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Hoofdmenu – maak een keuze om verder te gaan</translation>
    </message>
    <message>
        <source>Damaged File - Read Only: The Yarns That Could Be Read</source>
        <translation>Beschadigd bestand – alleen lezen: de garens die gelezen konden worden</translation>
    </message>
    <message>
        <source>Yield - Metres/Kilogram:</source>
        <translation>Looplengte – meter/kilogram:</translation>
    </message>
    <message>
        <source>Cost Per Kilogram:</source>
        <translation>Prijs per kilogram:</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>a box&apos;s caption followed by the colon that ends every caption of the page</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>The yarn database is not open, so no yarn can be added.</source>
        <translation>De garendatabase is niet geopend, dus er kan geen garen worden toegevoegd.</translation>
    </message>
    <message>
        <source>Check The Figure</source>
        <translation>Controleer het getal</translation>
    </message>
    <message>
        <source>The Yarn Was Saved But Its Colour Swatch Could Not Be Stored (%1) - Please Choose The Colour Again And Save</source>
        <translation>Het garen is opgeslagen, maar de kleurstaal kon niet worden bewaard (%1) – kies de kleur opnieuw en sla op</translation>
    </message>
    <message>
        <source>No swatch chosen; %1 is guessed from the colour&apos;s name</source>
        <translation>Geen kleurstaal gekozen; %1 is geraden uit de naam van de kleur</translation>
    </message>
    <message>
        <source>Swatch %1</source>
        <translation>Kleurstaal %1</translation>
    </message>
    <message>
        <source>%1. Click, or press Enter or Space, to choose the yarn&apos;s colour (Alt+O).</source>
        <extracomment>%1 is what the swatch shows, a whole phrase such as &quot;Swatch #1f3a93&quot;</extracomment>
        <translation>%1. Klik, of druk op Enter of de spatiebalk, om de kleur van het garen te kiezen (Alt+O).</translation>
    </message>
    <message>
        <source>Counted %1</source>
        <translation>Geteld op %1</translation>
    </message>
    <message>
        <source>The Put-Up Could Not Be Stored (%1) - Please Type It Again</source>
        <translation>De opmaak kon niet worden bewaard (%1) – typ hem opnieuw</translation>
    </message>
    <message>
        <source>Please Add Or Choose A Yarn Before Choosing Its Colour</source>
        <translation>Voeg eerst een garen toe of kies er een voordat je de kleur kiest</translation>
    </message>
    <message>
        <source>Yarn Colour</source>
        <translation>Garenkleur</translation>
    </message>
    <message>
        <source>This yarn is no longer in the yarn bank.</source>
        <translation>Dit garen staat niet meer in de garenbank.</translation>
    </message>
</context>
<context>
    <name>carvolin::YarnBankTableWindow</name>
    <message>
        <source>Yarn Bank Table</source>
        <translation>Tabel van de garenbank</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Zoeken:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Words of the yarn, such as navy cotton 5/2</source>
        <translation>Woorden van het garen, zoals marine katoen 5/2</translation>
    </message>
    <message>
        <source>Yarns</source>
        <translation>Garens</translation>
    </message>
    <message>
        <source>Check The Figure</source>
        <translation>Controleer het getal</translation>
    </message>
    <message>
        <source>%1 yarns</source>
        <translation>%1 garens</translation>
    </message>
    <message>
        <source>%1 yarns so far</source>
        <translation>%1 garens tot nu toe</translation>
    </message>
    <message>
        <source>%1 of %2 yarns found</source>
        <translation>%1 van %2 garens gevonden</translation>
    </message>
    <message>
        <source>%1 of %2 yarns found so far</source>
        <translation>%1 van %2 garens gevonden tot nu toe</translation>
    </message>
    <message>
        <source>&amp;Sort By %1</source>
        <extracomment>%1 is a column heading of the yarn bank table</extracomment>
        <translation>&amp;Sorteren op %1</translation>
    </message>
    <message>
        <source>Sort By %1, &amp;Reversed</source>
        <extracomment>%1 is a column heading of the yarn bank table</extracomment>
        <translation>Sorteren op %1, &amp;omgekeerd</translation>
    </message>
    <message>
        <source>Save Changes To This Yarn?
%1</source>
        <translation>Wijzigingen aan dit garen opslaan?
%1</translation>
    </message>
</context>
<context>
    <name>carvolin::YarnListPage</name>
    <message>
        <source>Other Pages</source>
        <translation>Andere pagina&apos;s</translation>
    </message>
</context>
<context>
    <name>carvolin::YarnUnitsProxy</name>
    <message>
        <source>The yield (metres per kilogram) must be a number, such as 6773; &quot;%1&quot; is not a number.</source>
        <translation>De looplengte (meter per kilogram) moet een getal zijn, zoals 6773; “%1” is geen getal.</translation>
    </message>
    <message>
        <source>The yield (metres per kilogram) %1 is too big; it can be at most %2.</source>
        <translation>De looplengte (meter per kilogram) %1 is te groot; hij kan hoogstens %2 zijn.</translation>
    </message>
    <message>
        <source>The cost per kilogram %1 is too big to keep.</source>
        <translation>De prijs per kilogram %1 is te groot om te bewaren.</translation>
    </message>
    <message>
        <source>The cost per kilogram must be an amount of money, such as 18.50; &quot;%1&quot; is not a number.</source>
        <translation>De prijs per kilogram moet een geldbedrag zijn, zoals 18,50; “%1” is geen getal.</translation>
    </message>
    <message>
        <source>The Yield - Metres/Kilogram Box Is Empty.
Every Figure Of A Yarn Needs Its Yield: Type The Metres Per Kilogram (Such As 6773), Or Double-Click The Box To Work It Out With The Converter, Then Save Again.</source>
        <translation>Het vak Looplengte – meter/kilogram is leeg.
Elk getal van een garen heeft zijn looplengte nodig: typ de meters per kilogram (zoals 6773), of dubbelklik op het vak om hem met de omrekenaar te bepalen, en sla dan opnieuw op.</translation>
    </message>
    <message>
        <source>Yield - Metres/Kilogram</source>
        <translation>Looplengte – meter/kilogram</translation>
    </message>
    <message>
        <source>Cost Per Kilogram</source>
        <translation>Prijs per kilogram</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Use the shared yarn bank at a server, as postgresql://user@host:5432/database.</source>
        <translation>De gedeelde garenbank op een server gebruiken, als postgresql://gebruiker@host:5432/database.</translation>
    </message>
    <message>
        <source>address</source>
        <extracomment>the value the --yarn-bank option takes, in the command-line help</extracomment>
        <translation>adres</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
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
Planlegging av garnvekt og kostnad for håndvevere.

Carvolin er fri programvare: du kan videreformidle og/eller endre den på vilkårene i GNU General Public License, versjon 3 eller (om du vil) en senere versjon (GPL-3.0-or-later). Den kommer uten noen garanti. Hele lisensen står i filen LICENSE som følger med programmet, og på https://www.gnu.org/licenses/gpl-3.0.html.

Laget med:
Qt %2, GNU LGPL versjon 3 (LGPL-3.0-only)
SQLite, gjennom Qts SQL-driver, fritt eie (public domain)
libcsv %3, GNU LGPL versjon 2.1 eller senere (LGPL-2.1-or-later)</translation>
    </message>
</context>
<context>
    <name>ClothPicture</name>
    <message>
        <source>(guessed from its name)</source>
        <translation>(gjettet ut fra navnet)</translation>
    </message>
    <message>
        <source>(the draft&apos;s own colour)</source>
        <translation>(bindingstegningens egen farge)</translation>
    </message>
    <message>
        <source>(no colour known)</source>
        <translation>(ingen kjent farge)</translation>
    </message>
    <message>
        <source>There Are No Warp Or Weft Yarns Yet - Add Yarns On The Weft And Warp Pages To See The Cloth</source>
        <translation>Det er ikke noe renningsgarn eller innslagsgarn ennå – legg til garn på innslags- og renningssiden for å se stoffet</translation>
    </message>
    <message>
        <source>There Are No Warp Yarns Yet - Add Yarns On The Warp Page To See The Cloth</source>
        <translation>Det er ikke noe renningsgarn ennå – legg til garn på renningssiden for å se stoffet</translation>
    </message>
    <message>
        <source>There Are No Weft Yarns Yet - Add Yarns On The Weft Page To See The Cloth</source>
        <translation>Det er ikke noe innslagsgarn ennå – legg til garn på innslagssiden for å se stoffet</translation>
    </message>
</context>
<context>
    <name>ClothThreads</name>
    <message>
        <source>Plain Weave</source>
        <translation>Toskaft</translation>
    </message>
    <message>
        <source>2/2 Twill</source>
        <translation>2/2 kiper</translation>
    </message>
    <message>
        <source>3/1 Twill</source>
        <translation>3/1 kiper</translation>
    </message>
    <message>
        <source>2/2 Basket</source>
        <translation>2/2 panama</translation>
    </message>
    <message>
        <source>%1-Shaft Draft %2</source>
        <extracomment>the name of an untitled draft: %1 its number of shafts, %2 a code that tells drafts apart</extracomment>
        <translation>Bindingstegning %2 med %1 skaft</translation>
    </message>
</context>
<context>
    <name>Construction</name>
    <message>
        <source>Please Enter Warp Pattern Repeat</source>
        <translation>Skriv inn renningsrapporten</translation>
    </message>
    <message>
        <source>Please Enter Length Of Warp</source>
        <translation>Skriv inn renningslengden</translation>
    </message>
    <message>
        <source>Please Enter Warp Waste</source>
        <translation>Skriv inn renningsspillet</translation>
    </message>
    <message>
        <source>Please Enter Width of Yarn In Reed</source>
        <translation>Skriv inn bredden i skjeen</translation>
    </message>
    <message>
        <source>Please Enter Weft Yarns / %1</source>
        <translation>Skriv inn innslag / %1</translation>
    </message>
    <message>
        <source>Please Enter Pattern Repeat Of Weft</source>
        <translation>Skriv inn innslagsrapporten</translation>
    </message>
    <message>
        <source>Please Enter A Number Of Repeats Of Warp Pattern From -32768 To 32767</source>
        <translation>Skriv inn et antall renningsrapporter fra -32768 til 32767</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Length Of Warp</source>
        <translation>Skriv inn en kortere renningslengde</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Warp Waste</source>
        <translation>Skriv inn et mindre renningsspill</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Width of Yarn In Reed</source>
        <translation>Skriv inn en mindre bredde i skjeen</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Number Of Weft Yarns / %1</source>
        <translation>Skriv inn et mindre antall innslag / %1</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Pattern Repeat Of Weft</source>
        <translation>Skriv inn en mindre innslagsrapport</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Warp Pattern Repeat</source>
        <translation>Skriv inn en mindre renningsrapport</translation>
    </message>
    <message>
        <source>Please Enter A Length Of Warp Other Than 0</source>
        <translation>Skriv inn en annen renningslengde enn 0</translation>
    </message>
    <message>
        <source>Please Enter A Pattern Repeat Of Weft Other Than 0</source>
        <translation>Skriv inn en annen innslagsrapport enn 0</translation>
    </message>
    <message>
        <source>Ends Per %1</source>
        <translation>Tråder per %1</translation>
    </message>
    <message>
        <source>Picks Per %1</source>
        <translation>Innslag per %1</translation>
    </message>
    <message>
        <source>%1 In The Reed</source>
        <translation>%1 i skjeen</translation>
    </message>
    <message>
        <source>%1 Of Warp</source>
        <translation>%1 renning</translation>
    </message>
    <message>
        <source>%1 %2: Is That Right?</source>
        <extracomment>%1 a figure, %2 what it measures (&quot;Picks Per Inch&quot;)</extracomment>
        <translation>%1 %2: Stemmer det?</translation>
    </message>
</context>
<context>
    <name>CsvFormat</name>
    <message>
        <source>The CSV reader could not start.</source>
        <translation>CSV-leseren kunne ikke starte.</translation>
    </message>
    <message>
        <source>Line %1 Has A Quote Out Of Place. A Field With A Quote In It Must Be Wholly In Quotes, With Each Quote Inside Written Twice.</source>
        <translation>Linje %1 har et anførselstegn på feil sted. Et felt med anførselstegn i må stå helt i anførselstegn, og hvert anførselstegn inni skrives to ganger.</translation>
    </message>
    <message>
        <source>The Quote Opened On Line %1 Is Never Closed.</source>
        <translation>Anførselstegnet som åpnes på linje %1, lukkes aldri.</translation>
    </message>
</context>
<context>
    <name>CurrencyMenu</name>
    <message>
        <source>&amp;Currency</source>
        <translation>&amp;Valuta</translation>
    </message>
    <message>
        <source>&amp;Other Sign…</source>
        <translation>&amp;Annet tegn…</translation>
    </message>
    <message>
        <source>The Sign Of Your Money, Up To 4 Characters (For Example zł, R$, NZ$):</source>
        <translation>Tegnet for pengene dine, opptil 4 tegn (for eksempel zł, R$, NZ$):</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; Is Too Long For A Currency Sign - Please Use Up To 4 Characters</source>
        <translation>«%1» er for langt for et valutategn – bruk opptil 4 tegn</translation>
    </message>
    <message>
        <source>&amp;As The System Sets It (%1)</source>
        <translation>&amp;Slik systemet har det (%1)</translation>
    </message>
</context>
<context>
    <name>DesignDocument</name>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle filer (*.*)</translation>
    </message>
    <message>
        <source>Text Files(*.txt)</source>
        <translation>Tekstfiler(*.txt)</translation>
    </message>
    <message>
        <source>Batch Files (*.bat)</source>
        <translation>Batchfiler (*.bat)</translation>
    </message>
    <message>
        <source>The Design Was Saved, But The Plan It Was Made From Could Not Be Written To %1 (%2).<byte value="xd"/>
Please Save The Design Again In Another Folder.</source>
        <translation>Designet ble lagret, men planen det ble laget fra, kunne ikke skrives til %1 (%2).<byte value="xd"/>
Lagre designet igjen i en annen mappe.</translation>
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
        <translation>Pund/yard</translation>
    </message>
    <message>
        <source>Yield m/kg</source>
        <translation>Løpelengde m/kg</translation>
    </message>
    <message>
        <source>Yield</source>
        <translation>Løpelengde</translation>
    </message>
    <message>
        <source>Yarn Description</source>
        <translation>Garnbeskrivelse</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farge</translation>
    </message>
    <message>
        <source>Shots/Repeat</source>
        <translation>Innslag/rapport</translation>
    </message>
    <message>
        <source>YID</source>
        <extracomment>column heading: the yarn&apos;s number in the yarn bank</extracomment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Ends/Repeat</source>
        <translation>Tråder/rapport</translation>
    </message>
    <message>
        <source>Warp Ends</source>
        <translation>Renningstråder</translation>
    </message>
    <message>
        <source>Totals = </source>
        <translation>Sum = </translation>
    </message>
</context>
<context>
    <name>DesignStyle</name>
    <message>
        <source>No yarn in the list holds every word typed. Esc brings the whole list back.</source>
        <translation>Ingen garn i listen har alle ordene du skrev. Esc henter hele listen tilbake.</translation>
    </message>
</context>
<context>
    <name>DraftDesign</name>
    <message>
        <source>The Draft&apos;s Warp Has More Yarns Than The 30 A Design Can Hold</source>
        <translation>Renningen i bindingstegningen har flere garn enn de 30 et design kan ha</translation>
    </message>
    <message>
        <source>The Draft&apos;s Weft Has More Yarns Than The 30 A Design Can Hold</source>
        <translation>Innslaget i bindingstegningen har flere garn enn de 30 et design kan ha</translation>
    </message>
    <message>
        <source>The Draft&apos;s Warp Has More Ends Than A Design Can Hold (32767)</source>
        <translation>Renningen i bindingstegningen har flere tråder enn et design kan ha (32767)</translation>
    </message>
    <message>
        <source>The Draft&apos;s Weft Repeat Has More Picks Than A Design Can Hold (32767)</source>
        <translation>Innslagsrapporten i bindingstegningen har flere innslag enn et design kan ha (32767)</translation>
    </message>
    <message>
        <source>Closing End</source>
        <translation>Avsluttende tråd</translation>
    </message>
    <message>
        <source>Extra Ends</source>
        <translation>Ekstratråder</translation>
    </message>
</context>
<context>
    <name>DraftEditing</name>
    <message>
        <source>Choose The Ends To Work On First</source>
        <translation>Velg først trådene du vil arbeide med</translation>
    </message>
    <message>
        <source>Choose The Picks To Work On First</source>
        <translation>Velg først innslagene du vil arbeide med</translation>
    </message>
    <message>
        <source>A Draft Can Have At Most 100,000 Ends</source>
        <translation>En bindingstegning kan ha høyst 100 000 renningstråder</translation>
    </message>
    <message>
        <source>A Draft Can Have At Most 100,000 Picks</source>
        <translation>En bindingstegning kan ha høyst 100 000 innslag</translation>
    </message>
    <message>
        <source>Put The Cursor Where The New Threads Go First</source>
        <translation>Sett først markøren der de nye trådene skal inn</translation>
    </message>
    <message>
        <source>Put The Cursor On The First Thread To Delete</source>
        <translation>Sett markøren på den første tråden som skal slettes</translation>
    </message>
    <message>
        <source>A Draft Keeps At Least One End</source>
        <translation>En bindingstegning beholder minst én renningstråd</translation>
    </message>
    <message>
        <source>A Draft Keeps At Least One Pick</source>
        <translation>En bindingstegning beholder minst ett innslag</translation>
    </message>
    <message>
        <source>Repeat A Run At Least Once</source>
        <translation>Gjenta et løp minst én gang</translation>
    </message>
    <message>
        <source>A Point Needs A Run Of At Least Three Threads</source>
        <translation>En spiss trenger et løp på minst tre tråder</translation>
    </message>
    <message>
        <source>The Draft Has No Shafts</source>
        <translation>Bindingstegningen har ingen skaft</translation>
    </message>
    <message>
        <source>The Draft Has No Treadles</source>
        <translation>Bindingstegningen har ingen tråkk</translation>
    </message>
    <message>
        <source>Put The Cursor On The First Pick To Treadle</source>
        <translation>Sett markøren på det første innslaget som skal tråkkes</translation>
    </message>
    <message>
        <source>Put The Cursor On The First Pick To Colour</source>
        <translation>Sett markøren på det første innslaget som skal farges</translation>
    </message>
    <message>
        <source>Put The Cursor On The First End To Draw In</source>
        <translation>Sett markøren på den første tråden som skal trekkes inn</translation>
    </message>
    <message>
        <source>The Liftplan Has More Than 64 Different Lifts: No Tie-Up Holds It</source>
        <translation>Løfteplanen har mer enn 64 forskjellige løft: ingen oppknyting kan romme den</translation>
    </message>
    <message>
        <source>A Draft Has 1 To 64 Shafts</source>
        <translation>En bindingstegning har 1 til 64 skaft</translation>
    </message>
    <message>
        <source>A Draft Has 1 To 64 Treadles</source>
        <translation>En bindingstegning har 1 til 64 tråkk</translation>
    </message>
    <message>
        <source>A Liftplan Has No Treadles: Change It To A Tie-Up First</source>
        <translation>En løfteplan har ingen tråkk: gjør den om til en oppknyting først</translation>
    </message>
    <message>
        <source>Choose A Yarn To Paint With First</source>
        <translation>Velg først et garn å male med</translation>
    </message>
</context>
<context>
    <name>DraftImport</name>
    <message>
        <source>Check The Figure</source>
        <translation>Kontroller tallet</translation>
    </message>
    <message>
        <source>Ends Per Centimetre</source>
        <translation>Tråder per centimeter</translation>
    </message>
    <message>
        <source>Ends Per Inch</source>
        <translation>Tråder per tomme</translation>
    </message>
    <message>
        <source>Picks Per Centimetre</source>
        <translation>Innslag per centimeter</translation>
    </message>
    <message>
        <source>Picks Per Inch</source>
        <translation>Innslag per tomme</translation>
    </message>
    <message>
        <source>The WIF File Does Not Give The %1 Of The Draft.<byte value="xd"/>
Please Enter The %1:</source>
        <translation>WIF-filen oppgir ikke bindingstegningens «%1».<byte value="xd"/>
Skriv inn %1:</translation>
    </message>
    <message>
        <source>Import WIF</source>
        <translation>Importer WIF</translation>
    </message>
    <message>
        <source>The %1 Must Be A Number Above 0 And Up To 1000, Not &quot;%2&quot;.<byte value="xd"/>
Nothing Was Imported.</source>
        <translation>«%1» må være et tall over 0 og opptil 1000, ikke «%2».<byte value="xd"/>
Ingenting ble importert.</translation>
    </message>
    <message>
        <source>WIF Files (*.wif)</source>
        <translation>WIF-filer (*.wif)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>The File %1 Could Not Be Read (%2).</source>
        <translation>Filen %1 kunne ikke leses (%2).</translation>
    </message>
    <message>
        <source>%1 Cannot Be Imported.<byte value="xd"/>
%2<byte value="xd"/>
Nothing Was Imported.</source>
        <translation>%1 kan ikke importeres.<byte value="xd"/>
%2<byte value="xd"/>
Ingenting ble importert.</translation>
    </message>
    <message>
        <source>%1 Cannot Be Imported.<byte value="xd"/>
%2.<byte value="xd"/>
Nothing Was Imported.</source>
        <translation>%1 kan ikke importeres.<byte value="xd"/>
%2.<byte value="xd"/>
Ingenting ble importert.</translation>
    </message>
</context>
<context>
    <name>DraftPrint</name>
    <message>
        <source>%1 Shafts, Liftplan</source>
        <translation>%1 skaft, løfteplan</translation>
    </message>
    <message>
        <source>%1 Shafts, %2 Treadles</source>
        <translation>%1 skaft, %2 tråkk</translation>
    </message>
    <message>
        <source>Rising Shed</source>
        <translation>Stigende skill</translation>
    </message>
    <message>
        <source>Sinking Shed</source>
        <translation>Synkende skill</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Bindingstegning</translation>
    </message>
    <message>
        <source> - %1 Ends, %2 Picks In The Repeat; %3; %4</source>
        <translation> – %1 renningstråder, %2 innslag i rapporten; %3; %4</translation>
    </message>
    <message>
        <source>Ends %1–%2, Picks %3–%4</source>
        <translation>Renningstråder %1–%2, innslag %3–%4</translation>
    </message>
</context>
<context>
    <name>DraftYarns</name>
    <message>
        <source>Warp colour %1 (%2)</source>
        <translation>Renningsfarge %1 (%2)</translation>
    </message>
    <message>
        <source>Weft colour %1 (%2)</source>
        <translation>Innslagsfarge %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ExchangeActions</name>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-filer (*.csv)</translation>
    </message>
    <message>
        <source>%1 Could Not Be Read From The Yarn Database (%2).</source>
        <translation>%1 kunne ikke leses fra garndatabasen (%2).</translation>
    </message>
    <message>
        <source>Row %1 (Line %2 Of The File): %3</source>
        <translation>Rad %1 (linje %2 i filen): %3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Rad %1: %2</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Cannot Be Used: %2</source>
        <translation>Garndatabasen %1 kan ikke brukes: %2</translation>
    </message>
    <message>
        <source>&amp;Import Yarns…</source>
        <translation>&amp;Importer garn…</translation>
    </message>
    <message>
        <source>Export &amp;Yarn Bank…</source>
        <translation>Eksporter &amp;garnbanken…</translation>
    </message>
    <message>
        <source>Export &amp;Suppliers…</source>
        <translation>Eksporter &amp;leverandører…</translation>
    </message>
    <message>
        <source>Export &amp;WIF…</source>
        <translation>Eksporter &amp;WIF…</translation>
    </message>
    <message>
        <source>Im&amp;port WIF…</source>
        <translation>Importer WI&amp;F…</translation>
    </message>
    <message>
        <source>Export Yarn Bank</source>
        <translation>Eksporter garnbanken</translation>
    </message>
    <message>
        <source>The Yarn Bank</source>
        <extracomment>what could not be read or written, the subject of a sentence</extracomment>
        <translation>Garnbanken</translation>
    </message>
    <message>
        <source>Export Suppliers</source>
        <translation>Eksporter leverandører</translation>
    </message>
    <message>
        <source>The Supplier List</source>
        <extracomment>what could not be read or written, the subject of a sentence</extracomment>
        <translation>Leverandørlisten</translation>
    </message>
    <message>
        <source>Export Materials</source>
        <translation>Eksporter materiallisten</translation>
    </message>
    <message>
        <source>The List Of Materials</source>
        <extracomment>what could not be written, the subject of a sentence</extracomment>
        <translation>Materiallisten</translation>
    </message>
    <message>
        <source>Please Save Or Cancel The Yarn Or Supplier Being Edited Before Importing Yarns.</source>
        <translation>Lagre eller avbryt garnet eller leverandøren du redigerer, før du importerer garn.</translation>
    </message>
    <message>
        <source>Import Yarns</source>
        <translation>Importer garn</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>The File %1 Could Not Be Read (%2).</source>
        <translation>Filen %1 kunne ikke leses (%2).</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
%2<byte value="xd"/>
Nothing Was Imported.</source>
        <translation>%1<byte value="xd"/>
%2<byte value="xd"/>
Ingenting ble importert.</translation>
    </message>
    <message>
        <source>%1 Holds No Yarn That Can Be Imported.<byte value="xd"/>
%2</source>
        <translation>%1 har ikke noe garn som kan importeres.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Every Yarn In %1 Is Already In The Yarn Bank.<byte value="xd"/>
Nothing Was Imported.</source>
        <translation>Alt garnet i %1 er allerede i garnbanken.<byte value="xd"/>
Ingenting ble importert.</translation>
    </message>
    <message>
        <source>Suppliers To Be Added To The Supplier List: %1.</source>
        <translation>Leverandører som legges til i leverandørlisten: %1.</translation>
    </message>
    <message>
        <source>The File Is Not UTF-8 Text, So It Was Read As Windows-1252.</source>
        <translation>Filen er ikke UTF-8-tekst, så den ble lest som Windows-1252.</translation>
    </message>
    <message>
        <source>Columns Not Used: %1.</source>
        <translation>Kolonner som ikke brukes: %1.</translation>
    </message>
    <message>
        <source>… And %1 More, Listed Under Show Details.</source>
        <translation>… og %1 til, listet under Vis detaljer.</translation>
    </message>
    <message>
        <source>Choose Import To Store Them, Or Cancel To Store Nothing.</source>
        <translation>Velg Importer for å lagre dem, eller Avbryt for ikke å lagre noe.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>The Yarns Could Not Be Stored (%1).<byte value="xd"/>
Nothing Was Imported; The Yarn Bank Is As It Was.</source>
        <translation>Garnet kunne ikke lagres (%1).<byte value="xd"/>
Ingenting ble importert; garnbanken er som den var.</translation>
    </message>
    <message>
        <source>Export WIF</source>
        <translation>Eksporter WIF</translation>
    </message>
    <message>
        <source>WIF Files (*.wif)</source>
        <translation>WIF-filer (*.wif)</translation>
    </message>
    <message>
        <source>The WIF File</source>
        <extracomment>what could not be written, the subject of a sentence</extracomment>
        <translation>WIF-filen</translation>
    </message>
    <message>
        <source>A WIF File Needs Warp Ends And Weft Shots.<byte value="xd"/>
Please Add The Warp And Weft Yarns Of The Design, Then Export The WIF File.</source>
        <translation>En WIF-fil trenger renningstråder og innslag.<byte value="xd"/>
Legg til renningsgarnet og innslagsgarnet i designet, og eksporter så WIF-filen.</translation>
    </message>
    <message numerus="yes">
        <source>%n Of The Yarns In This File Are Already In The Yarn Bank (Same Description, Color And Supplier).<byte value="xd"/>
Skip Them And Add Only The Others?</source>
        <translation>
            <numerusform>%n av garnene i denne filen er allerede i garnbanken (samme beskrivelse, farge og leverandør).<byte value="xd"/>
Hoppe over det og bare legge til de andre?</numerusform>
            <numerusform>%n av garnene i denne filen er allerede i garnbanken (samme beskrivelse, farge og leverandør).<byte value="xd"/>
Hoppe over dem og bare legge til de andre?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Yarns From %1 Will Be Added To The Yarn Bank.</source>
        <translation>
            <numerusform>%n garn fra %1 blir lagt til i garnbanken.</numerusform>
            <numerusform>%n garn fra %1 blir lagt til i garnbanken.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Yarns Already In The Yarn Bank Will Be Skipped.</source>
        <translation>
            <numerusform>%n garn som allerede er i garnbanken, blir hoppet over.</numerusform>
            <numerusform>%n garn som allerede er i garnbanken, blir hoppet over.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Yarns Were Added To The Yarn Bank.</source>
        <translation>
            <numerusform>%n garn ble lagt til i garnbanken.</numerusform>
            <numerusform>%n garn ble lagt til i garnbanken.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FabricFileProblem</name>
    <message>
        <source>The Fabric Data Could Not Be Saved To:
%1

%2

Any Earlier File Of That Name Is Left As It Was And The Design Is Still Here - Please Choose Another Folder Or File Name And Save Again</source>
        <translation>Stoffdataene kunne ikke lagres til:
%1

%2

En tidligere fil med samme navn er som den var, og designet er fortsatt her – velg en annen mappe eller et annet filnavn og lagre igjen</translation>
    </message>
    <message>
        <source>The Fabric Data File Could Not Be Read:
%1

Line %2: %3

The Design On Show Has Not Been Changed - Please Choose A File Saved With &quot;Save Fabric Construction&quot;</source>
        <extracomment>%2 is the line&apos;s number, %3 what is wrong with it</extracomment>
        <translation>Stoffdatafilen kunne ikke leses:
%1

Linje %2: %3

Designet som vises, er ikke endret – velg en fil som er lagret med «Lagre stoffets oppbygging»</translation>
    </message>
    <message>
        <source>The Fabric Data File Could Not Be Read:
%1

%2

The Design On Show Has Not Been Changed - Please Choose A File Saved With &quot;Save Fabric Construction&quot;</source>
        <translation>Stoffdatafilen kunne ikke leses:
%1

%2

Designet som vises, er ikke endret – velg en fil som er lagret med «Lagre stoffets oppbygging»</translation>
    </message>
</context>
<context>
    <name>FabricFileReader</name>
    <message>
        <source>the yarn ID of weft yarn %1</source>
        <translation>garn-ID-en til innslagsgarn %1</translation>
    </message>
    <message>
        <source>the yarn ID of warp yarn %1</source>
        <translation>garn-ID-en til renningsgarn %1</translation>
    </message>
    <message>
        <source>the yield of weft yarn %1</source>
        <translation>løpelengden til innslagsgarn %1</translation>
    </message>
    <message>
        <source>the yield of warp yarn %1</source>
        <translation>løpelengden til renningsgarn %1</translation>
    </message>
    <message>
        <source>the shots of weft yarn %1</source>
        <translation>innslagene til innslagsgarn %1</translation>
    </message>
    <message>
        <source>the shots of warp yarn %1</source>
        <translation>trådene til renningsgarn %1</translation>
    </message>
    <message>
        <source>the weight of weft yarn %1</source>
        <translation>vekten til innslagsgarn %1</translation>
    </message>
    <message>
        <source>the weight of warp yarn %1</source>
        <translation>vekten til renningsgarn %1</translation>
    </message>
    <message>
        <source>the cost of weft yarn %1</source>
        <translation>kostnaden til innslagsgarn %1</translation>
    </message>
    <message>
        <source>the cost of warp yarn %1</source>
        <translation>kostnaden til renningsgarn %1</translation>
    </message>
    <message>
        <source>the repeat ends of weft yarn %1</source>
        <translation>rapporttrådene til innslagsgarn %1</translation>
    </message>
    <message>
        <source>the repeat ends of warp yarn %1</source>
        <translation>rapporttrådene til renningsgarn %1</translation>
    </message>
    <message>
        <source>%1 Is A WIF Draft, Not A Fabric Design - Use File &gt; Import WIF To Read It</source>
        <translation>%1 er en WIF-bindingstegning, ikke et stoffdesign – bruk Fil &gt; Importer WIF for å lese den</translation>
    </message>
    <message>
        <source>%1 Is Not A Fabric Design</source>
        <translation>%1 er ikke et stoffdesign</translation>
    </message>
    <message>
        <source>%1 Is Not A Number</source>
        <extracomment>%1 is the label the file gives the figure, as &quot;Reed Width&quot;</extracomment>
        <translation>%1 er ikke et tall</translation>
    </message>
    <message>
        <source>The value %1 given for %2 is out of the range this program can hold.</source>
        <extracomment>%2 names the figure, as &quot;the reed width&quot;</extracomment>
        <translation>Verdien %1 for %2 er utenfor det området programmet kan romme.</translation>
    </message>
    <message>
        <source>the reed width</source>
        <translation>skjebredden</translation>
    </message>
    <message>
        <source>the picks per inch</source>
        <translation>innslag per tomme</translation>
    </message>
    <message>
        <source>the weft pattern repeat</source>
        <translation>innslagsrapporten</translation>
    </message>
    <message>
        <source>the warp pattern repeat</source>
        <translation>renningsrapporten</translation>
    </message>
    <message>
        <source>the number of warp ends</source>
        <translation>antall renningstråder</translation>
    </message>
    <message>
        <source>the warp length</source>
        <translation>renningslengden</translation>
    </message>
    <message>
        <source>the warp waste</source>
        <translation>renningsspillet</translation>
    </message>
    <message>
        <source>The value %1 given for the number of warp repeats is out of the range this program can hold (-32768 to 32767).</source>
        <translation>Verdien %1 for antall renningsrapporter er utenfor det området programmet kan romme (-32768 til 32767).</translation>
    </message>
    <message>
        <source>The file ends where the number of weft yarns should follow.</source>
        <translation>Filen slutter der antallet innslagsgarn skulle komme.</translation>
    </message>
    <message>
        <source>The file ends where the number of warp yarns should follow.</source>
        <translation>Filen slutter der antallet renningsgarn skulle komme.</translation>
    </message>
    <message>
        <source>The file announces %1 weft yarns, but a fabric holds at most %2.</source>
        <translation>Filen oppgir %1 innslagsgarn, men et stoff kan ha høyst %2.</translation>
    </message>
    <message>
        <source>The file announces %1 warp yarns, but a fabric holds at most %2.</source>
        <translation>Filen oppgir %1 renningsgarn, men et stoff kan ha høyst %2.</translation>
    </message>
    <message>
        <source>The value %1 given for %2 is not a number.</source>
        <extracomment>%2 names the figure, as &quot;the yield of weft yarn 3&quot;</extracomment>
        <translation>Verdien %1 for %2 er ikke et tall.</translation>
    </message>
    <message>
        <source>The value %1 given for %2 is out of the range this program can hold (%3 to %4).</source>
        <translation>Verdien %1 for %2 er utenfor det området programmet kan romme (%3 til %4).</translation>
    </message>
    <message>
        <source>The weights or costs of the weft yarns add up to more than this program can hold.</source>
        <translation>Vektene eller kostnadene til innslagsgarnet blir til sammen mer enn programmet kan romme.</translation>
    </message>
    <message>
        <source>The weights or costs of the warp yarns add up to more than this program can hold.</source>
        <translation>Vektene eller kostnadene til renningsgarnet blir til sammen mer enn programmet kan romme.</translation>
    </message>
    <message>
        <source>The repeat ends of the warp yarns add up to %1, more than this program can hold (32767).</source>
        <translation>Rapporttrådene til renningsgarnet blir til sammen %1, mer enn programmet kan romme (32767).</translation>
    </message>
    <message>
        <source>It is not an ordinary file (a device or a pipe, perhaps), so it cannot be a fabric data file.</source>
        <translation>Det er ikke en vanlig fil (kanskje en enhet eller et rør), så det kan ikke være en stoffdatafil.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Det er en mappe, ikke en fil.</translation>
    </message>
    <message>
        <source>The file could not be opened (%1).</source>
        <translation>Filen kunne ikke åpnes (%1).</translation>
    </message>
    <message>
        <source>At %1 bytes it is far too large to be a fabric data file.</source>
        <translation>Med %1 byte er den altfor stor til å være en stoffdatafil.</translation>
    </message>
    <message>
        <source>The file could not be read (%1).</source>
        <translation>Filen kunne ikke leses (%1).</translation>
    </message>
    <message>
        <source>At more than %1 bytes it is far too large to be a fabric data file.</source>
        <translation>Med mer enn %1 byte er den altfor stor til å være en stoffdatafil.</translation>
    </message>
    <message numerus="yes">
        <source>The file ends inside weft yarn %1: line %2 announces %n weft yarns of %3 lines each.</source>
        <translation>
            <numerusform>Filen slutter inne i innslagsgarn %1: linje %2 oppgir %n innslagsgarn med %3 linjer hvert.</numerusform>
            <numerusform>Filen slutter inne i innslagsgarn %1: linje %2 oppgir %n innslagsgarn med %3 linjer hvert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file ends inside warp yarn %1: line %2 announces %n warp yarns of %3 lines each.</source>
        <translation>
            <numerusform>Filen slutter inne i renningsgarn %1: linje %2 oppgir %n renningsgarn med %3 linjer hvert.</numerusform>
            <numerusform>Filen slutter inne i renningsgarn %1: linje %2 oppgir %n renningsgarn med %3 linjer hvert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FabricFileWriter</name>
    <message>
        <source>%1: there is no folder %2</source>
        <extracomment>%1 is the system&apos;s own reason, %2 the folder</extracomment>
        <translation>%1: mappen %2 finnes ikke</translation>
    </message>
    <message>
        <source>%1: the folder %2 takes no new files and the file itself is read-only</source>
        <translation>%1: mappen %2 tar ikke imot nye filer, og selve filen er skrivebeskyttet</translation>
    </message>
    <message>
        <source>%1: the folder %2 takes no new files</source>
        <translation>%1: mappen %2 tar ikke imot nye filer</translation>
    </message>
    <message>
        <source>%1: the file is read-only</source>
        <translation>%1: filen er skrivebeskyttet</translation>
    </message>
    <message>
        <source>The file could not be created (%1).</source>
        <translation>Filen kunne ikke opprettes (%1).</translation>
    </message>
    <message>
        <source>Writing the file failed (%1).</source>
        <translation>Skrivingen av filen mislyktes (%1).</translation>
    </message>
    <message>
        <source>The file could not be completed (%1).</source>
        <translation>Filen kunne ikke fullføres (%1).</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <source>%1 Could Not Be Written To %2 (%3).<byte value="xd"/>
Please Choose Another Folder Or File Name.</source>
        <translation>%1 kunne ikke skrives til %2 (%3).<byte value="xd"/>
Velg en annen mappe eller et annet filnavn.</translation>
    </message>
    <message>
        <source>Write The Column Headings In %1?

Yes: In %1, To Read Yourself.
No: In English, For Spreadsheets And Weaving Programs That Read Carvolin&apos;s Files.</source>
        <translation>Skrive kolonneoverskriftene på %1?

Ja: på %1, for å lese selv.
Nei: på engelsk, for regneark og veveprogrammer som leser Carvolins filer.</translation>
    </message>
    <message>
        <source>Column Headings</source>
        <translation>Kolonneoverskrifter</translation>
    </message>
</context>
<context>
    <name>FinishedSizePlan</name>
    <message>
        <source>Please Enter The %1</source>
        <translation>Fyll ut «%1»</translation>
    </message>
    <message>
        <source>The %1 Must Be A Number - Please Correct It</source>
        <translation>«%1» må være et tall – rett det</translation>
    </message>
    <message>
        <source>The %1 Must Be Greater Than 0 - Please Correct It</source>
        <translation>«%1» må være større enn 0 – rett det</translation>
    </message>
    <message>
        <source>The %1 Cannot Be Negative - Please Correct It</source>
        <translation>«%1» kan ikke være negativ – rett det</translation>
    </message>
    <message>
        <source>The %1 Must Be A Percentage From 0 To Less Than 100 - Please Correct It</source>
        <translation>«%1» må være en prosent fra 0 til under 100 – rett det</translation>
    </message>
    <message>
        <source>Number Of Pieces</source>
        <translation>Antall stykker</translation>
    </message>
    <message>
        <source>Finished Length Of One Piece</source>
        <translation>Ferdig lengde for ett stykke</translation>
    </message>
    <message>
        <source>Finished Width</source>
        <translation>Ferdig bredde</translation>
    </message>
    <message>
        <source>Hem Or Fringe Allowance</source>
        <translation>Tillegg til fald eller frynser</translation>
    </message>
    <message>
        <source>Extra Length For Sampling</source>
        <translation>Ekstra lengde til prøveveving</translation>
    </message>
    <message>
        <source>Loom Waste</source>
        <translation>Spill</translation>
    </message>
    <message>
        <source>Ends Per Inch</source>
        <translation>Tråder per tomme</translation>
    </message>
    <message>
        <source>Ends Per Centimetre</source>
        <translation>Tråder per centimeter</translation>
    </message>
    <message>
        <source>Picks Per Inch</source>
        <translation>Innslag per tomme</translation>
    </message>
    <message>
        <source>Picks Per Centimetre</source>
        <translation>Innslag per centimeter</translation>
    </message>
    <message>
        <source>Take-Up In Length</source>
        <translation>Innveving i lengden</translation>
    </message>
    <message>
        <source>Shrinkage In Length</source>
        <translation>Krymping i lengden</translation>
    </message>
    <message>
        <source>Draw-In In Width</source>
        <translation>Innsnevring i bredden</translation>
    </message>
    <message>
        <source>Shrinkage In Width</source>
        <translation>Krymping i bredden</translation>
    </message>
    <message>
        <source>Ends In One Warp Pattern Repeat</source>
        <translation>Tråder i en renningsrapport</translation>
    </message>
    <message>
        <source>The Number Of Pieces Must Be A Whole Number - Please Correct It</source>
        <translation>Antall stykker må være et helt tall – rett det</translation>
    </message>
    <message>
        <source>The Ends In One Warp Pattern Repeat Must Be A Whole Number - Please Correct It</source>
        <translation>Trådene i en renningsrapport må være et helt tall – rett det</translation>
    </message>
    <message>
        <source>This Plan Needs More Than %1 Warp Ends - Please Check The Finished Width And The Sett</source>
        <translation>Denne planen trenger mer enn %1 renningstråder – kontroller ferdig bredde og tettheten</translation>
    </message>
    <message>
        <source>The Warp Pattern Repeat Is Wider Than The Warp (%1 Ends) - Please Correct It</source>
        <translation>Renningsrapporten er bredere enn renningen (%1 tråder) – rett det</translation>
    </message>
    <message>
        <source>      adding the percentages: %1</source>
        <extracomment>the same figure worked out the shortcut way, by adding the loss percentages</extracomment>
        <translation>      ved å legge sammen prosentene: %1</translation>
    </message>
    <message>
        <source>Woven length of one piece: %1</source>
        <translation>Vevd lengde for ett stykke: %1</translation>
    </message>
    <message>
        <source>Length to weave: %1</source>
        <translation>Lengde som skal veves: %1</translation>
    </message>
    <message>
        <source>Warp length with loom waste: %1</source>
        <translation>Renningslengde med spill: %1</translation>
    </message>
    <message>
        <source>Width in the reed: %1</source>
        <translation>Bredde i skjeen: %1</translation>
    </message>
    <message>
        <source>Warp ends (rounded up to a whole end): %1</source>
        <translation>Renningstråder (rundet opp til en hel tråd): %1</translation>
    </message>
    <message>
        <source>%1 repeats of %2 ends make %3 ends, not %4: the width in the reed is then %5</source>
        <translation>%1 rapporter à %2 tråder gir %3 tråder, ikke %4: bredden i skjeen blir da %5</translation>
    </message>
    <message>
        <source>Width in the reed for %1 ends at the sett: %2</source>
        <translation>Bredde i skjeen for %1 tråder med denne tettheten: %2</translation>
    </message>
    <message>
        <source>Planned With The Finished-Size Planner:</source>
        <translation>Planlagt med planleggeren fra ferdig mål:</translation>
    </message>
    <message>
        <source>%1 Piece, Each %2 Long And %3 Wide When Finished</source>
        <translation>%1 stykke, %2 langt og %3 bredt når det er ferdig</translation>
    </message>
    <message>
        <source>%1 Pieces, Each %2 Long And %3 Wide When Finished</source>
        <translation>%1 stykker, hvert %2 langt og %3 bredt når det er ferdig</translation>
    </message>
    <message>
        <source>Hems %1 A Piece, Sampling %2, Loom Waste %3</source>
        <translation>Fald %1 per stykke, prøveveving %2, spill %3</translation>
    </message>
    <message>
        <source>Take-Up %1, Shrinkage In Length %2, Draw-In %3, Shrinkage In Width %4</source>
        <translation>Innveving %1, krymping i lengden %2, innsnevring %3, krymping i bredden %4</translation>
    </message>
    <message>
        <source>Sett %1 Ends Per %2</source>
        <translation>Tetthet %1 tråder per %2</translation>
    </message>
    <message>
        <source>Sett %1 Ends And %2 Picks Per %3</source>
        <translation>Tetthet %1 tråder og %2 innslag per %3</translation>
    </message>
    <message>
        <source>Woven Length Of A Piece %1 %2, Warp Length With Loom Waste %3 %2, Width In The Reed %4 %2, %5 Ends</source>
        <translation>Vevd lengde for et stykke %1 %2, renningslengde med spill %3 %2, bredde i skjeen %4 %2, %5 tråder</translation>
    </message>
    <message numerus="yes">
        <source>Warp pattern: %n repeats of %1 ends</source>
        <translation>
            <numerusform>Renningsmønster: %n rapport à %1 tråder</numerusform>
            <numerusform>Renningsmønster: %n rapporter à %1 tråder</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FloatCheck</name>
    <message>
        <source>Warp float of %1 ends over picks %2–%3 at end %4 on the back</source>
        <translation>Renningsflottering over %1 innslag, innslag %2–%3 ved tråd %4 på baksiden</translation>
    </message>
    <message>
        <source>Warp float of %1 ends over picks %2–%3 at end %4</source>
        <translation>Renningsflottering over %1 innslag, innslag %2–%3 ved tråd %4</translation>
    </message>
    <message>
        <source>Weft float of %1 picks over ends %2–%3 at pick %4 on the back</source>
        <translation>Innslagsflottering over %1 tråder, tråd %2–%3 ved innslag %4 på baksiden</translation>
    </message>
    <message>
        <source>Weft float of %1 picks over ends %2–%3 at pick %4</source>
        <translation>Innslagsflottering over %1 tråder, tråd %2–%3 ved innslag %4</translation>
    </message>
</context>
<context>
    <name>GridAccessible</name>
    <message>
        <source>Open the list of yarns</source>
        <translation>Åpne garnlisten</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h2&gt;Instructions&lt;/h2&gt;&lt;p&gt;The guide file, %1, was not found.&lt;/p&gt;&lt;p&gt;Carvolin looked for it in:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;&lt;p&gt;Put %1 into one of these places, or install Carvolin again, and choose Instructions once more.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h2&gt;Veiledning&lt;/h2&gt;&lt;p&gt;Veiledningsfilen %1 ble ikke funnet.&lt;/p&gt;&lt;p&gt;Carvolin lette etter den i:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;&lt;p&gt;Legg %1 på ett av disse stedene, eller installer Carvolin på nytt, og velg Veiledning igjen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Carvolin stays in %1.</source>
        <translation>Carvolin blir på %1.</translation>
    </message>
    <message>
        <source>Carvolin will be in %1 from its next start. Close Carvolin and start it again to see it.</source>
        <translation>Carvolin blir på %1 fra neste start. Lukk Carvolin og start programmet igjen for å se det.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Språk</translation>
    </message>
    <message>
        <source>As The System (%1)</source>
        <translation>Som systemet (%1)</translation>
    </message>
</context>
<context>
    <name>MaterialBill</name>
    <message>
        <source>Yarn Description</source>
        <translation>Garnbeskrivelse</translation>
    </message>
    <message>
        <source>Color </source>
        <translation>Farge </translation>
    </message>
    <message>
        <source>m/kg </source>
        <translation>m/kg </translation>
    </message>
    <message>
        <source>Yield </source>
        <translation>Løpelengde </translation>
    </message>
    <message>
        <source>Shots/Ends </source>
        <translation>Innslag/tråder </translation>
    </message>
    <message>
        <source>g/Metre </source>
        <translation>g/meter </translation>
    </message>
    <message>
        <source>Lbs/Yard </source>
        <translation>Pund/yard </translation>
    </message>
    <message>
        <source>Total kg </source>
        <translation>Kg totalt </translation>
    </message>
    <message>
        <source>Total Lbs. </source>
        <translation>Pund totalt </translation>
    </message>
    <message>
        <source>Total Cost </source>
        <translation>Total kostnad </translation>
    </message>
    <message>
        <source>Weft Yarns:</source>
        <translation>Innslagsgarn:</translation>
    </message>
    <message>
        <source>Weft Totals:</source>
        <translation>Sum innslag:</translation>
    </message>
    <message>
        <source>Warp Yarns:</source>
        <translation>Renningsgarn:</translation>
    </message>
    <message>
        <source>Warp Totals:</source>
        <translation>Sum renning:</translation>
    </message>
    <message>
        <source>  Fabric Totals:</source>
        <translation>  Sum for stoffet:</translation>
    </message>
    <message>
        <source>The Weights And Costs Of So Many %1 Are Too Large To Compute - Please Enter Fewer &quot;%1 Woven&quot;</source>
        <translation>Vekt og kostnad for så mange %1 blir for store til å regne ut – skriv inn færre «Vevde %1»</translation>
    </message>
</context>
<context>
    <name>MaterialCsv</name>
    <message>
        <source>Row</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Metres Woven</source>
        <translation>Vevde meter</translation>
    </message>
    <message>
        <source>Yards Woven</source>
        <translation>Vevde yards</translation>
    </message>
    <message>
        <source>Weft Yarn</source>
        <translation>Innslagsgarn</translation>
    </message>
    <message>
        <source>Weft Totals</source>
        <translation>Sum innslag</translation>
    </message>
    <message>
        <source>Warp Yarn</source>
        <translation>Renningsgarn</translation>
    </message>
    <message>
        <source>Warp Totals</source>
        <translation>Sum renning</translation>
    </message>
    <message>
        <source>Fabric Totals</source>
        <translation>Sum for stoffet</translation>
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
        <translation>Pund</translation>
    </message>
    <message>
        <source>Krona, Krone</source>
        <translation>Krone, krona</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <translation>Sveitsisk franc</translation>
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
        <translation>%1 gram på lager</translation>
    </message>
    <message>
        <source>%1 Ounces On Hand</source>
        <translation>%1 unser på lager</translation>
    </message>
    <message>
        <source>%1 Kilograms On Hand</source>
        <translation>%1 kilogram på lager</translation>
    </message>
    <message>
        <source>%1 Pounds On Hand</source>
        <translation>%1 pund på lager</translation>
    </message>
    <message>
        <source>%1 Picks Per Centimetre</source>
        <translation>%1 innslag per centimeter</translation>
    </message>
    <message>
        <source>%1 Picks Per Inch</source>
        <translation>%1 innslag per tomme</translation>
    </message>
    <message>
        <source>%1 Ends Per Centimetre</source>
        <translation>%1 tråder per centimeter</translation>
    </message>
    <message>
        <source>%1 Ends Per Inch</source>
        <translation>%1 tråder per tomme</translation>
    </message>
    <message>
        <source>%1 Metres Per Kilogram</source>
        <translation>%1 meter per kilo</translation>
    </message>
    <message>
        <source>%1 Yards Per Pound</source>
        <translation>%1 yards per pund</translation>
    </message>
    <message>
        <source>%1 Per Kilogram</source>
        <extracomment>%1 is a price with its currency sign, as &quot;$12.50&quot;</extracomment>
        <translation>%1 per kilo</translation>
    </message>
    <message>
        <source>%1 Per Pound</source>
        <translation>%1 per pund</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>a word the weaver may type after a count of warp ends (&quot;20 ends&quot;), lower case</extracomment>
        <translation>renningstråd</translation>
    </message>
    <message>
        <source>ends</source>
        <translation>renningstråder</translation>
    </message>
    <message>
        <source>thread</source>
        <extracomment>a word the weaver may type after a count of threads (&quot;20 threads&quot;), lower case</extracomment>
        <translation>tråd</translation>
    </message>
    <message>
        <source>threads</source>
        <translation>tråder</translation>
    </message>
    <message>
        <source>repeat</source>
        <extracomment>a word the weaver may type after a count of pattern repeats (&quot;10 repeats&quot;), lower case</extracomment>
        <translation>rapport</translation>
    </message>
    <message>
        <source>repeats</source>
        <translation>rapporter</translation>
    </message>
    <message>
        <source>shot</source>
        <extracomment>a word the weaver may type after a count of weft shots (&quot;6 shots&quot;), lower case</extracomment>
        <translation>skudd</translation>
    </message>
    <message>
        <source>shots</source>
        <translation>skudd</translation>
    </message>
    <message>
        <source>pick</source>
        <extracomment>a word the weaver may type after a count of picks (&quot;24 picks&quot;), lower case</extracomment>
        <translation>innslag</translation>
    </message>
    <message>
        <source>picks</source>
        <translation>innslag</translation>
    </message>
    <message>
        <source>yarn</source>
        <extracomment>a word the weaver may type after a count of yarns (&quot;3 yarns&quot;), lower case</extracomment>
        <translation>garn</translation>
    </message>
    <message>
        <source>yarns</source>
        <translation>garn</translation>
    </message>
</context>
<context>
    <name>NumberEntry</name>
    <message>
        <source>%1: &quot;%2&quot; Is Not A Number</source>
        <translation>%1: «%2» er ikke et tall</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; - Please Type The Number Without Separating Its Thousands</source>
        <translation>%1: «%2» – skriv tallet uten skilletegn mellom tusenene</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; Could Be %3 Or %4 - Please Write A Decimal Point (%3)</source>
        <translation>%1: «%2» kan være %3 eller %4 – skriv et desimaltegn (%3)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; Is Not A Number - Please Type The Number Alone</source>
        <translation>%1: «%2» er ikke et tall – skriv bare tallet</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; Is Not A Number - Please Type The Number Alone Or Followed By &quot;%3&quot;</source>
        <extracomment>%3 is a unit word the box also takes after its figure, as &quot;yds&quot;</extracomment>
        <translation>%1: «%2» er ikke et tall – skriv bare tallet, eller tallet fulgt av «%3»</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; Is Too Large</source>
        <translation>%1: «%2» er for stort</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; - Please Enter A Number Greater Than 0</source>
        <translation>%1: «%2» – skriv et tall større enn 0</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; - Please Enter 0 Or More</source>
        <translation>%1: «%2» – skriv 0 eller mer</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; - Please Enter No More Than %3</source>
        <translation>%1: «%2» – skriv ikke mer enn %3</translation>
    </message>
    <message>
        <source>%1: Is That Right?</source>
        <extracomment>%1 is the figure with its unit, as &quot;250 Ends Per Inch&quot;</extracomment>
        <translation>%1: Stemmer det?</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; Is Too Large - Please Enter No More Than %3</source>
        <translation>%1: «%2» er for stort – skriv ikke mer enn %3</translation>
    </message>
</context>
<context>
    <name>PrinterSurface</name>
    <message>
        <source>No Printer Is Available, So Nothing Was Printed - Please Set Up A Printer, Or Use &quot;Save As PDF&quot; To Keep The %1 As A File</source>
        <extracomment>%1 names the sheet, as &quot;List Of Materials&quot;</extracomment>
        <translation>Ingen skriver er tilgjengelig, så ingenting ble skrevet ut – sett opp en skriver, eller bruk «Lagre som PDF» for å ta vare på %1 som en fil</translation>
    </message>
    <message>
        <source>The %1 Could Not Be Printed - Please Check That The Printer Is On And Ready, Then Print Again, Or Use &quot;Save As PDF&quot;</source>
        <extracomment>%1 names the sheet, as &quot;List Of Materials&quot;</extracomment>
        <translation>%1 kunne ikke skrives ut – kontroller at skriveren er på og klar, og skriv ut igjen, eller bruk «Lagre som PDF»</translation>
    </message>
    <message>
        <source>The %1 Could Not Be Written To:
%2

Please Choose Another Folder Or File Name And Save Again</source>
        <extracomment>%1 names the sheet, as &quot;List Of Materials&quot;</extracomment>
        <translation>%1 kunne ikke skrives til:
%2

Velg en annen mappe eller et annet filnavn og lagre igjen</translation>
    </message>
</context>
<context>
    <name>PrintoutLayout</name>
    <message>
        <source>Liftplan</source>
        <translation>Løfteplan</translation>
    </message>
    <message>
        <source>%1 Treadles, Tie-Up In The Top Right Corner, Treadling Down The Right</source>
        <translation>%1 tråkk, oppknyting øverst til høyre, tråkking nedover til høyre</translation>
    </message>
    <message>
        <source>Threading Along The Top: %1 Shafts, %2 Ends; %3: %4 Picks; Rising Shed</source>
        <extracomment>%3 is &quot;Liftplan&quot; or the treadles and where the tie-up and treadling are drawn</extracomment>
        <translation>Inntrekking langs toppen: %1 skaft, %2 renningstråder; %3: %4 innslag; stigende skill</translation>
    </message>
    <message>
        <source>Threading Along The Top: %1 Shafts, %2 Ends; %3: %4 Picks; Sinking Shed</source>
        <translation>Inntrekking langs toppen: %1 skaft, %2 renningstråder; %3: %4 innslag; synkende skill</translation>
    </message>
    <message>
        <source>The Design&apos;s Draft</source>
        <translation>Designets bindingstegning</translation>
    </message>
    <message>
        <source>Fabric Preview - %1 - Actual Size</source>
        <translation>Forhåndsvisning av stoffet – %1 – faktisk størrelse</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Renning</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Innslag</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Dato: %1</translation>
    </message>
    <message>
        <source>Reed Width - %1</source>
        <translation>Skjebredde – %1</translation>
    </message>
    <message>
        <source>Weft Repeat: </source>
        <translation>Innslagsrapport: </translation>
    </message>
    <message>
        <source>Weft Shots / %1: </source>
        <translation>Innslag / %1: </translation>
    </message>
    <message>
        <source>Warp Waste - %1:</source>
        <translation>Renningsspill – %1:</translation>
    </message>
    <message>
        <source>Warp To Wind - %1: </source>
        <translation>Lengde å renne, %1: </translation>
    </message>
    <message>
        <source>Total Warp Ends: </source>
        <translation>Antall renningstråder: </translation>
    </message>
    <message>
        <source>Sett - Ends Per %1: </source>
        <translation>Tetthet – tråder per %1: </translation>
    </message>
    <message>
        <source>Wt &amp; Cost For %1 %2</source>
        <extracomment>the weight and cost of the yarns for the woven length: %1 the figure, %2 &quot;Yards&quot; or &quot;Metres&quot;</extracomment>
        <translation>Vekt &amp; kostnad for %1 %2</translation>
    </message>
</context>
<context>
    <name>ProjectAverages</name>
    <message>
        <source>your %1: %2 over %3 projects</source>
        <extracomment>&quot;your linen, plain weave: 11.5 % over 4 projects&quot;; %1 names the yarn, fibre or weave alike</extracomment>
        <translation>din %1: %2 over %3 prosjekter</translation>
    </message>
</context>
<context>
    <name>ProjectLink</name>
    <message>
        <source>The File %1 That Links The Design To Its Project Could Not Be Written (%2)</source>
        <translation>Filen %1 som knytter designet til prosjektet, kunne ikke skrives (%2)</translation>
    </message>
</context>
<context>
    <name>ProjectPhoto</name>
    <message>
        <source>The File %1 Is Not A PNG Or JPEG Picture, So It Was Not Added</source>
        <translation>Filen %1 er ikke et PNG- eller JPEG-bilde, så det ble ikke lagt til</translation>
    </message>
    <message>
        <source>The Picture %1 Cannot Be Read (%2), So It Was Not Added</source>
        <translation>Bildet %1 kan ikke leses (%2), så det ble ikke lagt til</translation>
    </message>
    <message>
        <source>The Picture %1 Could Not Be Made Ready To Keep (%2), So It Was Not Added</source>
        <translation>Bildet %1 kunne ikke gjøres klart til lagring (%2), så det ble ikke lagt til</translation>
    </message>
</context>
<context>
    <name>ProjectRecord</name>
    <message>
        <source>Width In The Reed</source>
        <translation>Bredde i skjeen</translation>
    </message>
    <message>
        <source>Width In The Reed - Inches</source>
        <translation>Bredde i skjeen – tommer</translation>
    </message>
    <message>
        <source>Width In The Reed - Centimetres</source>
        <translation>Bredde i skjeen – centimeter</translation>
    </message>
    <message>
        <source>Picks Per Inch Measured</source>
        <translation>Innslag per tomme, målt</translation>
    </message>
    <message>
        <source>Picks Per Centimetre Measured</source>
        <translation>Innslag per centimeter, målt</translation>
    </message>
    <message>
        <source>Length Woven Under Tension</source>
        <translation>Vevd lengde under strekk</translation>
    </message>
    <message>
        <source>Length Woven Under Tension - Inches</source>
        <translation>Vevd lengde under strekk – tommer</translation>
    </message>
    <message>
        <source>Length Woven Under Tension - Centimetres</source>
        <translation>Vevd lengde under strekk – centimeter</translation>
    </message>
    <message>
        <source>Width Off The Loom</source>
        <translation>Bredde etter nedskjæring</translation>
    </message>
    <message>
        <source>Width Off The Loom - Inches</source>
        <translation>Bredde etter nedskjæring – tommer</translation>
    </message>
    <message>
        <source>Width Off The Loom - Centimetres</source>
        <translation>Bredde etter nedskjæring – centimeter</translation>
    </message>
    <message>
        <source>Length Off The Loom</source>
        <translation>Lengde etter nedskjæring</translation>
    </message>
    <message>
        <source>Length Off The Loom - Inches</source>
        <translation>Lengde etter nedskjæring – tommer</translation>
    </message>
    <message>
        <source>Length Off The Loom - Centimetres</source>
        <translation>Lengde etter nedskjæring – centimeter</translation>
    </message>
    <message>
        <source>Width After Wet Finishing</source>
        <translation>Bredde etter våtbehandling</translation>
    </message>
    <message>
        <source>Width After Wet Finishing - Inches</source>
        <translation>Bredde etter våtbehandling – tommer</translation>
    </message>
    <message>
        <source>Width After Wet Finishing - Centimetres</source>
        <translation>Bredde etter våtbehandling – centimeter</translation>
    </message>
    <message>
        <source>Length After Wet Finishing</source>
        <translation>Lengde etter våtbehandling</translation>
    </message>
    <message>
        <source>Length After Wet Finishing - Inches</source>
        <translation>Lengde etter våtbehandling – tommer</translation>
    </message>
    <message>
        <source>Length After Wet Finishing - Centimetres</source>
        <translation>Lengde etter våtbehandling – centimeter</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Ferdig</translation>
    </message>
    <message>
        <source>Off The Loom</source>
        <translation>Skåret ned</translation>
    </message>
    <message>
        <source>Warped</source>
        <translation>Satt opp</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Planlagt</translation>
    </message>
    <message>
        <source>Take-Up In Length</source>
        <translation>Innveving i lengden</translation>
    </message>
    <message>
        <source>Shrinkage In Length</source>
        <translation>Krymping i lengden</translation>
    </message>
    <message>
        <source>Draw-In In Width</source>
        <translation>Innsnevring i bredden</translation>
    </message>
    <message>
        <source>Shrinkage In Width</source>
        <translation>Krymping i bredden</translation>
    </message>
    <message>
        <source>The %1 Must Be A Number - &quot;%2&quot; Was Not Stored</source>
        <translation>«%1» må være et tall – «%2» ble ikke lagret</translation>
    </message>
    <message>
        <source>The %1 Cannot Be Negative - Please Measure It Again; &quot;%2&quot; Was Not Stored</source>
        <translation>«%1» kan ikke være negativ – mål på nytt; «%2» ble ikke lagret</translation>
    </message>
    <message>
        <source>The %1 Must Be Greater Than 0 - Leave The Box Blank When It Was Not Measured</source>
        <translation>«%1» må være større enn 0 – la boksen stå tom når det ikke ble målt</translation>
    </message>
    <message>
        <source>The %1 (%2 %3) Is Larger Than The %4 (%5 %3). %6 Please Check Both; Nothing Was Stored.</source>
        <translation>«%1» (%2 %3) er større enn «%4» (%5 %3). %6 Kontroller begge; ingenting ble lagret.</translation>
    </message>
    <message>
        <source>Planned Width In The Reed</source>
        <translation>Planlagt bredde i skjeen</translation>
    </message>
    <message>
        <source>A Cloth Cannot Come Out Wider Than It Was Sleyed.</source>
        <translation>Et stoff kan ikke bli bredere enn det var i skjeen.</translation>
    </message>
    <message>
        <source>A Cloth Cannot Come Out Longer Than It Was Woven.</source>
        <translation>Et stoff kan ikke bli lengre enn det ble vevd.</translation>
    </message>
    <message>
        <source>The Set Aside Of %1 Takes The %2 Of It, From 0 Up, Like 0.25 - &quot;%3&quot; Was Not Stored</source>
        <translation>Det som ble satt av av %1, skrives i %2, fra 0 og oppover, som 0,25 – «%3» ble ikke lagret</translation>
    </message>
    <message>
        <source>The Left Of %1 Takes The %2 Of It, From 0 Up, Like 0.25 - &quot;%3&quot; Was Not Stored</source>
        <translation>Det som er igjen av %1, skrives i %2, fra 0 og oppover, som 0,25 – «%3» ble ikke lagret</translation>
    </message>
    <message>
        <source>More Of %1 Is Left (%2 %4) Than Was Set Aside For The Cloth (%3 %4) - Please Check Both; Nothing Was Stored</source>
        <translation>Det er mer igjen av %1 (%2 %4) enn det som ble satt av til stoffet (%3 %4) – kontroller begge; ingenting ble lagret</translation>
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
        <translation>Planen (fra planleggeren)</translation>
    </message>
    <message>
        <source>The Plan (From The Construction)</source>
        <translation>Planen (fra oppbyggingen)</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Stykker</translation>
    </message>
    <message>
        <source>Finished Size Of One Piece</source>
        <translation>Ferdig mål for ett stykke</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Hem Or Fringe / Sampling / Loom Waste</source>
        <translation>Fald eller frynser / prøveveving / spill</translation>
    </message>
    <message>
        <source>Width In The Reed</source>
        <translation>Bredde i skjeen</translation>
    </message>
    <message>
        <source>Length To Weave</source>
        <translation>Lengde som skal veves</translation>
    </message>
    <message>
        <source>Sett / Picks</source>
        <translation>Tetthet / innslag</translation>
    </message>
    <message>
        <source>Project: %1</source>
        <translation>Prosjekt: %1</translation>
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
        <translation>Planlagt / satt opp</translation>
    </message>
    <message>
        <source>Off The Loom / Finished</source>
        <translation>Skåret ned / ferdig</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Målt</translation>
    </message>
    <message>
        <source>Picks Measured</source>
        <translation>Innslag målt</translation>
    </message>
    <message>
        <source>Length Woven Under Tension</source>
        <translation>Vevd lengde under strekk</translation>
    </message>
    <message>
        <source>Off The Loom, Relaxed</source>
        <translation>Skåret ned, uten strekk</translation>
    </message>
    <message>
        <source>%1 wide, %2 long</source>
        <translation>%1 bredt, %2 langt</translation>
    </message>
    <message>
        <source>After Wet Finishing</source>
        <translation>Etter våtbehandling</translation>
    </message>
    <message>
        <source>Real Figures</source>
        <translation>Faktiske tall</translation>
    </message>
    <message>
        <source>Planned</source>
        <extracomment>column headings of the real figures</extracomment>
        <translation>Planlagt</translation>
    </message>
    <message>
        <source>Real</source>
        <translation>Faktisk</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Forskjell</translation>
    </message>
    <message>
        <source>Yarns</source>
        <translation>Garn</translation>
    </message>
    <message>
        <source>Bill Asked</source>
        <extracomment>column headings of the yarns&apos; weights</extracomment>
        <translation>Materialliste</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Brukt</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Igjen</translation>
    </message>
    <message>
        <source>Warp: %1</source>
        <translation>Renning: %1</translation>
    </message>
    <message>
        <source>Weft: %1</source>
        <translation>Innslag: %1</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notater</translation>
    </message>
</context>
<context>
    <name>ProjectStore</name>
    <message>
        <source>The yarn bank copied to holds project records of its own</source>
        <translation>Garnbanken det ble kopiert til, har egne prosjektlogger</translation>
    </message>
    <message>
        <source>Someone Else Deleted This Project Since You Read It, So Nothing Was Saved.

Your Figures Are Still In The Window: Save Again To Keep Them As A New Record.</source>
        <translation>Noen andre har slettet dette prosjektet siden du leste det, så ingenting ble lagret.

Tallene dine står fortsatt i vinduet: lagre igjen for å beholde dem som en ny logg.</translation>
    </message>
    <message>
        <source>Someone Else Changed The Project &quot;%1&quot; Since You Read It, So Nothing Was Saved.

Please Close The Record, Open It Again To See Their Figures, And Enter Yours Again If They Are Still Right.</source>
        <translation>Noen andre har endret prosjektet «%1» siden du leste det, så ingenting ble lagret.

Lukk loggen, åpne den igjen for å se deres tall, og skriv inn dine igjen hvis de fortsatt stemmer.</translation>
    </message>
</context>
<context>
    <name>PutUpStore</name>
    <message>
        <source>%1 cone of %2</source>
        <translation>%1 snelle à %2</translation>
    </message>
    <message>
        <source>%1 cones of %2</source>
        <translation>%1 sneller à %2</translation>
    </message>
    <message>
        <source>%1 skein of %2</source>
        <translation>%1 fedd à %2</translation>
    </message>
    <message>
        <source>%1 skeins of %2</source>
        <translation>%1 fedd à %2</translation>
    </message>
    <message>
        <source>%1 tube of %2</source>
        <translation>%1 hylse à %2</translation>
    </message>
    <message>
        <source>%1 tubes of %2</source>
        <translation>%1 hylser à %2</translation>
    </message>
    <message>
        <source>The &quot;Put-Up&quot; Box Takes The Weight Of One Cone, Skein Or Tube As The Yarn Is Sold, With Its Unit, Like 250 g cone, 1 lb skein Or 8 oz tube, From 1 g To 100 lb - &quot;%1&quot; Was Not Stored</source>
        <extracomment>the examples 250 g cone, 1 lb skein and 8 oz tube are typed as shown: the box takes these words</extracomment>
        <translation>Boksen «Forpakning» tar vekten av én snelle, ett fedd eller én hylse slik garnet selges, med enheten, skrevet som 250 g cone, 1 lb skein eller 8 oz tube, fra 1 g til 100 lb – «%1» ble ikke lagret</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Viser hjelp om kommandolinjevalg.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Viser hjelp, også om Qt-spesifikke valg.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Bruk: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[valg]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Valg:</translation>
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
        <translation>&amp;Avbryt</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Vis detaljer...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Skjul detaljer...</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nei</translation>
    </message>
</context>
<context>
    <name>RecordSet</name>
    <message>
        <source>The file %1 is not a yarn database: %2</source>
        <translation>Filen %1 er ikke en garndatabase: %2</translation>
    </message>
    <message>
        <source>The Table %1 Could Not Be Read.</source>
        <extracomment>%1 is the table&apos;s stored name, Yarns or Suppliers</extracomment>
        <translation>Tabellen %1 kunne ikke leses.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server Cannot Be Reached, So %1. Anything You Typed Is Still On Screen; Try Again When The Server Is Back, And The Program Will Connect Again.</source>
        <extracomment>%1 is what did not happen, such as &quot;The Yarn Was Not Saved&quot;</extracomment>
        <translation>Garnbankens server kan ikke nås, så %1. Det du skrev, står fortsatt på skjermen; prøv igjen når serveren er tilbake, så kobler programmet seg til på nytt.</translation>
    </message>
</context>
<context>
    <name>RecoveryFile</name>
    <message>
        <source>Untitled</source>
        <extracomment>the name of a design not yet saved</extracomment>
        <translation>Uten navn</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Mappen %1 kunne ikke lages.</translation>
    </message>
    <message>
        <source>The recovery file in %1 could not be locked.</source>
        <translation>Gjenopprettingsfilen i %1 kunne ikke låses.</translation>
    </message>
</context>
<context>
    <name>ServerLocation</name>
    <message>
        <source>A Yarn Bank Server Is Given As postgresql://user@host:5432/database; &quot;%1&quot; Does Not Start With postgresql://.</source>
        <translation>En garnbankserver oppgis som postgresql://bruker@vert:5432/database; «%1» begynner ikke med postgresql://.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; Is Not A Connection Address The Program Can Read: %2</source>
        <translation>«%1» er ikke en tilkoblingsadresse programmet kan lese: %2</translation>
    </message>
    <message>
        <source>The Address Holds A Password, Which Is Refused: A Password On The Command Line Can Be Read By Others And Stays In The Shell&apos;s History. Leave It Out; The Program Takes It From ~/.pgpass Or Asks For It Once.</source>
        <translation>Adressen inneholder et passord, og det godtas ikke: et passord på kommandolinjen kan leses av andre og blir liggende i skallets historikk. Utelat det; programmet henter det fra ~/.pgpass eller spør om det én gang.</translation>
    </message>
    <message>
        <source>The Address &quot;%1&quot; Needs A User, A Host And A Database, As In postgresql://weaver@studio:5432/yarnbank.</source>
        <translation>Adressen «%1» trenger en bruker, en vert og en database, som i postgresql://vever@studio:5432/garnbank.</translation>
    </message>
    <message>
        <source>The Address Has A Setting &quot;%1&quot; The Program Does Not Use; Only sslmode Can Be Given.</source>
        <translation>Adressen har en innstilling «%1» som programmet ikke bruker; bare sslmode kan oppgis.</translation>
    </message>
    <message>
        <source>The TLS Choice &quot;%1&quot; Is Not One Of %2.</source>
        <translation>TLS-valget «%1» er ikke ett av %2.</translation>
    </message>
    <message>
        <source>%1 (port %2)</source>
        <extracomment>a server: its host name and its port</extracomment>
        <translation>%1 (port %2)</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Answered: Everything Is In Order.</source>
        <translation>Garnbankserveren %1 svarte: alt er i orden.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Cannot Be Reached. Check That The Server Is Running And That The Host Name And Port Are Right, Then Try Again.</source>
        <translation>Garnbankserveren %1 kan ikke nås. Kontroller at serveren kjører, og at vertsnavn og port er riktige, og prøv igjen.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Needs A Password For %2, And None Was Given.</source>
        <translation>Garnbankserveren %1 trenger et passord for %2, og det ble ikke oppgitt noe.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Did Not Accept The User Name %2 With That Password. Check Both And Try Again.</source>
        <translation>Garnbankserveren %1 godtok ikke brukernavnet %2 med det passordet. Kontroller begge og prøv igjen.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Has No Database Named %2. Check The Name, Or Ask The Studio&apos;s Administrator To Create It.</source>
        <translation>Garnbankserveren %1 har ingen database med navnet %2. Kontroller navnet, eller be administratoren for studioet om å opprette den.</translation>
    </message>
    <message>
        <source>The Database %1 On %2 Is Not A Yarn Bank: %3 It Has Been Left Exactly As It Is; Choose Another Database.</source>
        <translation>Databasen %1 på %2 er ikke en garnbank: %3 Den er latt helt som den er; velg en annen database.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Does Not Offer TLS, But The Connection Requires It. Ask The Administrator To Turn On TLS, Or Choose &quot;prefer&quot; Or &quot;disable&quot; On A Trusted Network.</source>
        <translation>Garnbankserveren %1 tilbyr ikke TLS, men tilkoblingen krever det. Be administratoren slå på TLS, eller velg «prefer» eller «disable» på et nettverk du stoler på.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Refused The Connection: %2</source>
        <translation>Garnbankserveren %1 avviste tilkoblingen: %2</translation>
    </message>
    <message>
        <source>The database holds no yarn bank yet.</source>
        <translation>Databasen har ingen garnbank ennå.</translation>
    </message>
    <message>
        <source>It holds tables that are not a yarn bank&apos;s: %1.</source>
        <translation>Den har tabeller som ikke hører til en garnbank: %1.</translation>
    </message>
    <message>
        <source>It holds the tables %1, but not Yarns and Suppliers.</source>
        <translation>Den har tabellene %1, men ikke Yarns og Suppliers.</translation>
    </message>
    <message>
        <source>The table %1 does not have the column &quot;%2&quot; in its place.</source>
        <translation>Tabellen %1 har ikke kolonnen «%2» på sin plass.</translation>
    </message>
    <message>
        <source>Password For %1 On The Yarn Bank Server %2 (Database %3):</source>
        <translation>Passord for %1 på garnbankserveren %2 (database %3):</translation>
    </message>
    <message>
        <source>Yarn Bank Server Password</source>
        <translation>Passord til garnbankserveren</translation>
    </message>
    <message>
        <source>This Computer&apos;s Yarn Bank %1 Cannot Be Read: %2</source>
        <translation>Garnbanken på denne datamaskinen, %1, kan ikke leses: %2</translation>
    </message>
    <message>
        <source>The Yarn Swatches In This Computer&apos;s Yarn Bank %1 Cannot Be Read, So Nothing Was Copied: %2</source>
        <translation>Fargeprøvene i garnbanken på denne datamaskinen, %1, kan ikke leses, så ingenting ble kopiert: %2</translation>
    </message>
    <message>
        <source>The Quantities On Hand In This Computer&apos;s Yarn Bank %1 Cannot Be Read, So Nothing Was Copied: %2</source>
        <translation>Lagerbeholdningen i garnbanken på denne datamaskinen, %1, kan ikke leses, så ingenting ble kopiert: %2</translation>
    </message>
    <message>
        <source>The Put-Ups Of The Yarns In This Computer&apos;s Yarn Bank %1 Cannot Be Read, So Nothing Was Copied: %2</source>
        <translation>Forpakningene til garnet i garnbanken på denne datamaskinen, %1, kan ikke leses, så ingenting ble kopiert: %2</translation>
    </message>
    <message>
        <source>The Yarn Bank Server Cannot Be Reached, So Nothing Was Copied. Try Again When It Is Back.</source>
        <translation>Garnbankserveren kan ikke nås, så ingenting ble kopiert. Prøv igjen når den er tilbake.</translation>
    </message>
    <message>
        <source>The Server&apos;s Database Is Not A Yarn Bank, So Nothing Was Copied: %1</source>
        <translation>Databasen på serveren er ikke en garnbank, så ingenting ble kopiert: %1</translation>
    </message>
    <message>
        <source>Nothing Was Copied: The Server Refused The Copy (%1).</source>
        <translation>Ingenting ble kopiert: serveren avviste kopien (%1).</translation>
    </message>
    <message>
        <source>Nothing Was Copied: %1</source>
        <translation>Ingenting ble kopiert: %1</translation>
    </message>
    <message>
        <source>The Shared Yarn Bank Already Holds %1 Yarns And %2 Suppliers, So Nothing Was Copied: A Copy Goes Only Into An Empty Yarn Bank, So That No One&apos;s Yarns Are Mixed Or Overwritten.</source>
        <translation>Den delte garnbanken har allerede %1 garn og %2 leverandører, så ingenting ble kopiert: en kopi går bare inn i en tom garnbank, slik at ingens garn blir blandet eller overskrevet.</translation>
    </message>
    <message>
        <source>a quantity on hand was already there</source>
        <translation>en lagerbeholdning fantes der allerede</translation>
    </message>
    <message>
        <source>%1 Yarns And %2 Suppliers Were Copied To The Shared Yarn Bank.</source>
        <translation>%1 garn og %2 leverandører ble kopiert til den delte garnbanken.</translation>
    </message>
    <message>
        <source>%1 Yarns, %2 Suppliers And %3 Swatches Were Copied To The Shared Yarn Bank.</source>
        <translation>%1 garn, %2 leverandører og %3 fargeprøver ble kopiert til den delte garnbanken.</translation>
    </message>
</context>
<context>
    <name>ShownFigures</name>
    <message>
        <source>Centimetres</source>
        <translation>centimeter</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>tommer</translation>
    </message>
    <message>
        <source>Centimetre</source>
        <translation>centimeter</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>tomme</translation>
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
        <translation>kilo</translation>
    </message>
    <message>
        <source>Pound</source>
        <translation>pund</translation>
    </message>
    <message>
        <source>Metres Per Kilogram</source>
        <translation>meter per kilo</translation>
    </message>
    <message>
        <source>Yards Per Pound</source>
        <translation>yards per pund</translation>
    </message>
</context>
<context>
    <name>StashActions</name>
    <message>
        <source>Yarn %1</source>
        <translation>Garn %1</translation>
    </message>
    <message>
        <source>The Quantities On Hand Could Not Be Stored (%1), So Nothing Was Changed.</source>
        <translation>Lagerbeholdningen kunne ikke lagres (%1), så ingenting ble endret.</translation>
    </message>
    <message>
        <source>The Quantities On Hand Could Not Be Read From The Yarn Bank (%1).</source>
        <translation>Lagerbeholdningen kunne ikke leses fra garnbanken (%1).</translation>
    </message>
    <message>
        <source>The Put-Ups Of The Yarns Could Not Be Read From The Yarn Bank (%1).</source>
        <translation>Forpakningene til garnet kunne ikke leses fra garnbanken (%1).</translation>
    </message>
    <message>
        <source>Shopping List</source>
        <translation>Handleliste</translation>
    </message>
    <message>
        <source>The Suppliers Could Not Be Read From The Yarn Bank (%1).</source>
        <translation>Leverandørene kunne ikke leses fra garnbanken (%1).</translation>
    </message>
    <message>
        <source>Stash Report</source>
        <translation>Garnlagerrapport</translation>
    </message>
    <message>
        <source>The Stash Could Not Be Read From The Yarn Bank (%1).</source>
        <translation>Garnlageret kunne ikke leses fra garnbanken (%1).</translation>
    </message>
    <message>
        <source>S&amp;hopping List…</source>
        <translation>&amp;Handleliste…</translation>
    </message>
    <message>
        <source>S&amp;tash Report…</source>
        <translation>Garnlager&amp;rapport…</translation>
    </message>
    <message>
        <source>Nothing Was Taken From The Stash: %1</source>
        <translation>Ingenting ble tatt fra garnlageret: %1</translation>
    </message>
    <message>
        <source>Nothing Was Taken From The Stash: No Quantity On Hand Is Recorded For The Yarns Of This Cloth. Enter What You Have On The Yarn Bank Page, In &quot;On Hand&quot;.</source>
        <translation>Ingenting ble tatt fra garnlageret: det er ikke registrert noen lagerbeholdning for garnet i dette stoffet. Skriv inn det du har på garnbanksiden, i «På lager».</translation>
    </message>
    <message>
        <source>Take These From The Stash For %1?

%2</source>
        <translation>Ta dette fra garnlageret til %1?

%2</translation>
    </message>
    <message>
        <source>

There Is Not Enough Of These, So They Will Stop At 0:
%1</source>
        <translation>

Det er ikke nok av disse, så de stopper på 0:
%1</translation>
    </message>
    <message>
        <source>

No Quantity Is Recorded For These, So Nothing Is Taken:
%1</source>
        <translation>

Det er ikke registrert noen mengde for disse, så ingenting tas:
%1</translation>
    </message>
    <message>
        <source>Taken From The Stash. These Stopped At 0, So You Will Need More:
%1

Edit &gt; Undo Puts The Quantities Back.</source>
        <translation>Tatt fra garnlageret. Disse stoppet på 0, så du trenger mer:
%1

Rediger &gt; Angre legger mengdene tilbake.</translation>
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
        <translation>Å kjøpe +%1%</translation>
    </message>
    <message>
        <source>To Buy</source>
        <translation>Å kjøpe</translation>
    </message>
    <message>
        <source>Too Large To Compute - Please Enter Fewer &quot;Metres Woven&quot;</source>
        <translation>For stort til å regne ut – skriv inn færre «Vevde meter»</translation>
    </message>
    <message>
        <source>Too Large To Compute - Please Enter Fewer &quot;Yards Woven&quot;</source>
        <translation>For stort til å regne ut – skriv inn færre «Vevde yards»</translation>
    </message>
    <message>
        <source>Yarn Needed For %1</source>
        <extracomment>%1 is a length of cloth with its unit, as &quot;10 Yards&quot;</extracomment>
        <translation>Garn som trengs til %1</translation>
    </message>
    <message>
        <source>Yarn</source>
        <translation>Garn</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farge</translation>
    </message>
    <message>
        <source>Needed</source>
        <translation>Trengs</translation>
    </message>
    <message>
        <source>On Hand</source>
        <translation>På lager</translation>
    </message>
    <message>
        <source>Put-Ups To Buy</source>
        <translation>Forpakninger å kjøpe</translation>
    </message>
    <message>
        <source>Cost To Buy</source>
        <translation>Kostnad å kjøpe</translation>
    </message>
    <message>
        <source>Total To Buy:</source>
        <translation>Totalt å kjøpe:</translation>
    </message>
    <message>
        <source>Shopping List</source>
        <translation>Handleliste</translation>
    </message>
    <message>
        <source>Put-Ups</source>
        <translation>Forpakninger</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kostnad</translation>
    </message>
    <message>
        <source>Phone: %1</source>
        <translation>Telefon: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>E-post: %1</translation>
    </message>
    <message>
        <source>Total For %1:</source>
        <translation>Sum for %1:</translation>
    </message>
    <message>
        <source>Stash Report</source>
        <translation>Garnlagerrapport</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Verdi</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Leverandør</translation>
    </message>
    <message>
        <source>Counted</source>
        <extracomment>column heading: the day the yarn on hand was last counted</extracomment>
        <translation>Telt</translation>
    </message>
    <message>
        <source>Total Value:</source>
        <translation>Total verdi:</translation>
    </message>
    <message>
        <source>No Supplier Recorded</source>
        <translation>Ingen leverandør registrert</translation>
    </message>
</context>
<context>
    <name>StashPrint</name>
    <message>
        <source>Date: %1</source>
        <translation>Dato: %1</translation>
    </message>
</context>
<context>
    <name>StashStore</name>
    <message>
        <source>Someone Else Changed The Quantity On Hand Of %1 Since You Read It, So Nothing Was Saved.

Their Quantity Now: %2

Please Look At It And Enter Yours Again If It Is Still Right.</source>
        <translation>Noen andre har endret lagerbeholdningen av %1 siden du leste den, så ingenting ble lagret.

Deres mengde nå: %2

Se på den, og skriv inn din igjen hvis den fortsatt stemmer.</translation>
    </message>
    <message>
        <source>None Recorded</source>
        <translation>Ingen registrert</translation>
    </message>
    <message>
        <source>On Hand - Grams</source>
        <translation>På lager – gram</translation>
    </message>
    <message>
        <source>On Hand - Ounces</source>
        <translation>På lager – unser</translation>
    </message>
    <message>
        <source>On Hand - Kilograms</source>
        <translation>På lager – kilogram</translation>
    </message>
    <message>
        <source>On Hand - Pounds</source>
        <translation>På lager – pund</translation>
    </message>
    <message>
        <source>The &quot;On Hand&quot; Box Takes The Grams You Have Of This Yarn, From 0 To %1, Like %2 - &quot;%3&quot; Was Not Stored</source>
        <translation>Boksen «På lager» tar de grammene du har av dette garnet, fra 0 til %1, som %2 – «%3» ble ikke lagret</translation>
    </message>
    <message>
        <source>The &quot;On Hand&quot; Box Takes The Ounces You Have Of This Yarn, From 0 To %1, Like %2 - &quot;%3&quot; Was Not Stored</source>
        <translation>Boksen «På lager» tar de unsene du har av dette garnet, fra 0 til %1, som %2 – «%3» ble ikke lagret</translation>
    </message>
    <message>
        <source>The &quot;On Hand&quot; Box Takes The Kilograms You Have Of This Yarn, From 0 To %1, Like %2 - &quot;%3&quot; Was Not Stored</source>
        <translation>Boksen «På lager» tar de kiloene du har av dette garnet, fra 0 til %1, som %2 – «%3» ble ikke lagret</translation>
    </message>
    <message>
        <source>The &quot;On Hand&quot; Box Takes The Pounds You Have Of This Yarn, From 0 To %1, Like %2 - &quot;%3&quot; Was Not Stored</source>
        <translation>Boksen «På lager» tar de pundene du har av dette garnet, fra 0 til %1, som %2 – «%3» ble ikke lagret</translation>
    </message>
    <message>
        <source>The Quantity On Hand Could Not Be Stored (%1) - Please Type It Again</source>
        <translation>Lagerbeholdningen kunne ikke lagres (%1) – skriv den inn igjen</translation>
    </message>
</context>
<context>
    <name>StoredRows</name>
    <message>
        <source>No yarn database has been chosen.</source>
        <translation>Ingen garndatabase er valgt.</translation>
    </message>
    <message>
        <source>The yarn database %1 is missing.</source>
        <translation>Garndatabasen %1 mangler.</translation>
    </message>
    <message>
        <source>No Supplier Could Be Read</source>
        <translation>Ingen leverandør kunne leses</translation>
    </message>
    <message>
        <source>No Yarn Could Be Read</source>
        <translation>Ikke noe garn kunne leses</translation>
    </message>
    <message>
        <source>The yarn database %1 cannot be opened: %2</source>
        <translation>Garndatabasen %1 kan ikke åpnes: %2</translation>
    </message>
    <message>
        <source>The Table %1 Could Not Be Read.</source>
        <extracomment>%1 is the table&apos;s stored name, Yarns or Suppliers</extracomment>
        <translation>Tabellen %1 kunne ikke leses.</translation>
    </message>
    <message>
        <source>The file %1 is not a yarn database: its table Yarns has too few columns.</source>
        <translation>Filen %1 er ikke en garndatabase: tabellen Yarns har for få kolonner.</translation>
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
        <translation>unser</translation>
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
        <translation>pund</translation>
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
        <translation>Renningen har allerede 30 garn – fjern ett før du legger til et nytt</translation>
    </message>
    <message>
        <source>This Yarn Has A Yield Of 0 %1 - Please Correct Its Yield In The Yarn Information First</source>
        <translation>Dette garnet har en løpelengde på 0 %1 – rett løpelengden i garninformasjonen først</translation>
    </message>
    <message>
        <source>The Length Of Warp Is 0 - Please Enter The &quot;%1 Woven&quot; On The List Of Materials Page, Or Start Again With Make New Fabric (Which Clears Every Yarn Of This Design)</source>
        <translation>Renningslengden er 0 – skriv inn «Vevde %1» på materiallistesiden, eller begynn på nytt med Nytt stoff (som fjerner alt garnet i dette designet)</translation>
    </message>
    <message>
        <source>The Ends Of The Pattern Repeat Would Come To More Than A Whole Number From -32768 To 32767 Can Hold - Please Enter Fewer Ends</source>
        <translation>Trådene i rapporten ville bli flere enn et helt tall fra -32768 til 32767 kan romme – skriv inn færre tråder</translation>
    </message>
    <message>
        <source>The Ends Times The Number Of Repeats Come To More Than A Whole Number From -32768 To 32767 Can Hold - Please Enter Fewer Ends</source>
        <translation>Trådene ganger antall rapporter blir flere enn et helt tall fra -32768 til 32767 kan romme – skriv inn færre tråder</translation>
    </message>
    <message>
        <source>The Figures Of This Yarn Are Too Large To Compute - Please Check The Construction Of The Fabric</source>
        <translation>Tallene for dette garnet blir for store til å regne ut – kontroller stoffets oppbygging</translation>
    </message>
    <message>
        <source>Removing This Yarn Would Leave More Ends In The Pattern Repeat Than A Whole Number From -32768 To 32767 Can Hold - Please Remove Another Yarn First</source>
        <translation>Hvis dette garnet fjernes, blir det flere tråder i rapporten enn et helt tall fra -32768 til 32767 kan romme – fjern et annet garn først</translation>
    </message>
    <message>
        <source>Please Enter Number Of Ends In Text Box</source>
        <translation>Skriv inn antall tråder i tekstboksen</translation>
    </message>
    <message>
        <source>Need To Enter Number</source>
        <translation>Skriv inn et tall</translation>
    </message>
    <message>
        <source>Please Select A Yarn From The List Before Adding It</source>
        <translation>Velg et garn i listen før du legger det til</translation>
    </message>
    <message>
        <source>Please Enter A Number Of Ends From -32768 To 32767</source>
        <translation>Skriv inn et antall tråder fra -32768 til 32767</translation>
    </message>
</context>
<context>
    <name>WeftOperations</name>
    <message>
        <source>The Weft Already Holds 30 Yarns - Please Remove One Before Adding Another</source>
        <translation>Innslaget har allerede 30 garn – fjern ett før du legger til et nytt</translation>
    </message>
    <message>
        <source>The Weft Pattern Repeat Is 0 - Please Enter The Shots Of One Weft Repeat With &quot;Change Weft Repeat&quot; First</source>
        <translation>Innslagsrapporten er 0 – skriv først inn innslagene i én innslagsrapport med «Endre innslagsrapport»</translation>
    </message>
    <message>
        <source>This Yarn Has A Yield Of 0 %1 - Please Correct Its Yield In The Yarn Information First</source>
        <translation>Dette garnet har en løpelengde på 0 %1 – rett løpelengden i garninformasjonen først</translation>
    </message>
    <message>
        <source>The Figures Of This Yarn Are Too Large To Compute - Please Check The Construction Of The Fabric</source>
        <translation>Tallene for dette garnet blir for store til å regne ut – kontroller stoffets oppbygging</translation>
    </message>
    <message>
        <source>Please Enter Number Of Weft Shots In Text Box</source>
        <translation>Skriv inn antall innslag i tekstboksen</translation>
    </message>
    <message>
        <source>Need To Enter Number</source>
        <translation>Skriv inn et tall</translation>
    </message>
    <message>
        <source>Please Select A Yarn From The List Before Adding It</source>
        <translation>Velg et garn i listen før du legger det til</translation>
    </message>
    <message>
        <source>Please Enter A Number Of Weft Shots From -32768 To 32767</source>
        <translation>Skriv inn et antall innslag fra -32768 til 32767</translation>
    </message>
    <message>
        <source>Enter New Reed Width In Centimetres</source>
        <translation>Skriv inn ny skjebredde i centimeter</translation>
    </message>
    <message>
        <source>Current Reed Width = %1 cm</source>
        <translation>Nåværende skjebredde = %1 cm</translation>
    </message>
    <message>
        <source>Enter New Shots / Centimetre</source>
        <translation>Skriv inn nye innslag / centimeter</translation>
    </message>
    <message>
        <source>Current Weft Shots / Centimetre = %1</source>
        <translation>Nåværende innslag / centimeter = %1</translation>
    </message>
    <message>
        <source>Enter New Reed Width</source>
        <translation>Skriv inn ny skjebredde</translation>
    </message>
    <message>
        <source>Current Reed Width = %1</source>
        <translation>Nåværende skjebredde = %1</translation>
    </message>
    <message>
        <source>Enter New Pattern Repeat</source>
        <translation>Skriv inn ny rapport</translation>
    </message>
    <message>
        <source>Current Pattern Repeat = %1</source>
        <translation>Nåværende rapport = %1</translation>
    </message>
    <message>
        <source>Enter New Shots / Inch</source>
        <translation>Skriv inn nye innslag / tomme</translation>
    </message>
    <message>
        <source>Current Weft Shots / Inch = %1</source>
        <translation>Nåværende innslag / tomme = %1</translation>
    </message>
    <message>
        <source>The Reed Width Is 0, So The Weft Yarns Cannot Be Rescaled To A New One - Please Remove The Weft Yarns (Double-Click Each Row), Then Change The Reed Width And Add Them Again</source>
        <translation>Skjebredden er 0, så innslagsgarnet kan ikke regnes om til en ny – fjern innslagsgarnet (dobbeltklikk hver rad), endre så skjebredden og legg det til igjen</translation>
    </message>
    <message>
        <source>The Weft Pattern Repeat Is 0, So The Weft Yarns Cannot Be Rescaled To A New One - Please Remove The Weft Yarns (Double-Click Each Row), Then Change The Weft Repeat And Add Them Again</source>
        <translation>Innslagsrapporten er 0, så innslagsgarnet kan ikke regnes om til en ny – fjern innslagsgarnet (dobbeltklikk hver rad), endre så innslagsrapporten og legg det til igjen</translation>
    </message>
    <message>
        <source>The Weft Shots / %1 Are 0, So The Weft Yarns Cannot Be Rescaled To A New Value - Please Remove The Weft Yarns (Double-Click Each Row), Then Change The Weft Shots / %1 And Add Them Again</source>
        <translation>Innslag / %1 er 0, så innslagsgarnet kan ikke regnes om til en ny verdi – fjern innslagsgarnet (dobbeltklikk hver rad), endre så innslag / %1 og legg det til igjen</translation>
    </message>
    <message>
        <source>That Value Makes The Weft Figures Too Large To Compute - Please Enter Another</source>
        <translation>Med den verdien blir tallene for innslaget for store til å regne ut – skriv inn en annen</translation>
    </message>
    <message>
        <source>Total Weft Shots (%1 ) Has To Equal Pattern Repeat (%2 )<byte value="xd"/>
Adjust Pattern Repeat Or Add Weft Yarns</source>
        <translation>Summen av innslag (%1 ) må være lik rapporten (%2 )<byte value="xd"/>
Juster rapporten eller legg til innslagsgarn</translation>
    </message>
    <message>
        <source>Total Weft Shots (%1 ) Has To Equal Pattern Repeat (%2 )<byte value="xd"/>
Adjust Pattern Repeat Or Subtract Weft Yarns</source>
        <translation>Summen av innslag (%1 ) må være lik rapporten (%2 )<byte value="xd"/>
Juster rapporten eller trekk fra innslagsgarn</translation>
    </message>
</context>
<context>
    <name>WifReader</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Linje %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a end number.</source>
        <translation>«%1» i [%2] er ikke et trådnummer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a pick number.</source>
        <translation>«%1» i [%2] er ikke et innslagsnummer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a treadle number.</source>
        <translation>«%1» i [%2] er ikke et tråkknummer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a colour number.</source>
        <translation>«%1» i [%2] er ikke et fargenummer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a yarn number.</source>
        <translation>«%1» i [%2] er ikke et garnnummer.</translation>
    </message>
    <message>
        <source>End %1 is past the %2 the draft has.</source>
        <translation>Tråd %1 er forbi de %2 bindingstegningen har.</translation>
    </message>
    <message>
        <source>Pick %1 is past the %2 the draft has.</source>
        <translation>Innslag %1 er forbi de %2 bindingstegningen har.</translation>
    </message>
    <message>
        <source>Treadle %1 is past the %2 the draft has.</source>
        <translation>Tråkk %1 er forbi de %2 bindingstegningen har.</translation>
    </message>
    <message>
        <source>Colour %1 is past the %2 the draft has.</source>
        <translation>Farge %1 er forbi de %2 bindingstegningen har.</translation>
    </message>
    <message>
        <source>Yarn %1 is past the %2 the draft has.</source>
        <translation>Garn %1 er forbi de %2 bindingstegningen har.</translation>
    </message>
    <message>
        <source>End %1 is given twice in [%2].</source>
        <translation>Tråd %1 er oppgitt to ganger i [%2].</translation>
    </message>
    <message>
        <source>Pick %1 is given twice in [%2].</source>
        <translation>Innslag %1 er oppgitt to ganger i [%2].</translation>
    </message>
    <message>
        <source>Treadle %1 is given twice in [%2].</source>
        <translation>Tråkk %1 er oppgitt to ganger i [%2].</translation>
    </message>
    <message>
        <source>Colour %1 is given twice in [%2].</source>
        <translation>Farge %1 er oppgitt to ganger i [%2].</translation>
    </message>
    <message>
        <source>Yarn %1 is given twice in [%2].</source>
        <translation>Garn %1 er oppgitt to ganger i [%2].</translation>
    </message>
    <message>
        <source>End %1 has &quot;%2&quot;, which is not a list of shaft numbers.</source>
        <translation>Tråd %1 har «%2», som ikke er en liste over skaftnumre.</translation>
    </message>
    <message>
        <source>Pick %1 has &quot;%2&quot;, which is not a list of shaft numbers.</source>
        <translation>Innslag %1 har «%2», som ikke er en liste over skaftnumre.</translation>
    </message>
    <message>
        <source>Treadle %1 has &quot;%2&quot;, which is not a list of shaft numbers.</source>
        <translation>Tråkk %1 har «%2», som ikke er en liste over skaftnumre.</translation>
    </message>
    <message>
        <source>Pick %1 has &quot;%2&quot;, which is not a list of treadle numbers.</source>
        <translation>Innslag %1 har «%2», som ikke er en liste over tråkknumre.</translation>
    </message>
    <message>
        <source>End %1 names shaft %2, but the draft has %3 shafts.</source>
        <translation>Tråd %1 nevner skaft %2, men bindingstegningen har %3 skaft.</translation>
    </message>
    <message>
        <source>Pick %1 names shaft %2, but the draft has %3 shafts.</source>
        <translation>Innslag %1 nevner skaft %2, men bindingstegningen har %3 skaft.</translation>
    </message>
    <message>
        <source>Treadle %1 names shaft %2, but the draft has %3 shafts.</source>
        <translation>Tråkk %1 nevner skaft %2, men bindingstegningen har %3 skaft.</translation>
    </message>
    <message>
        <source>Pick %1 names treadle %2, but the draft has %3 treadles.</source>
        <translation>Innslag %1 nevner tråkk %2, men bindingstegningen har %3 tråkk.</translation>
    </message>
    <message>
        <source>The section name &quot;%1&quot; has no closing &quot;]&quot;.</source>
        <translation>Seksjonsnavnet «%1» mangler en avsluttende «]».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; stands before any section.</source>
        <translation>«%1» står foran alle seksjoner.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a key=value line.</source>
        <translation>«%1» i [%2] er ikke en linje av typen nøkkel=verdi.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be true or false.</source>
        <translation>«%1» må være true eller false.</translation>
    </message>
    <message>
        <source>The number of ends must be a whole number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>Antall renningstråder må være et helt tall fra %1 til %2, ikke «%3».</translation>
    </message>
    <message>
        <source>The number of picks must be a whole number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>Antall innslag må være et helt tall fra %1 til %2, ikke «%3».</translation>
    </message>
    <message>
        <source>End %1 is more than the %2 Ends Carvolin can take.</source>
        <translation>Tråd %1 er flere enn de %2 renningstrådene Carvolin kan ta.</translation>
    </message>
    <message>
        <source>Pick %1 is more than the %2 Picks Carvolin can take.</source>
        <translation>Innslag %1 er flere enn de %2 innslagene Carvolin kan ta.</translation>
    </message>
    <message>
        <source>Only RGB colours can be read, not &quot;%1&quot;.</source>
        <translation>Bare RGB-farger kan leses, ikke «%1».</translation>
    </message>
    <message>
        <source>The colour range must be two numbers such as 0,255, not &quot;%1&quot;.</source>
        <translation>Fargeområdet må være to tall, som 0,255, ikke «%1».</translation>
    </message>
    <message>
        <source>The number of colours must be a whole number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>Antall farger må være et helt tall fra %1 til %2, ikke «%3».</translation>
    </message>
    <message>
        <source>Colour %1 must be three numbers, red, green and blue, not &quot;%2&quot;.</source>
        <translation>Farge %1 må være tre tall, rød, grønn og blå, ikke «%2».</translation>
    </message>
    <message>
        <source>Colour %1 has %2, outside the colour range %3 to %4.</source>
        <translation>Farge %1 har %2, utenfor fargeområdet %3 til %4.</translation>
    </message>
    <message>
        <source>Color=%1 names a colour, but the file has no colour table.</source>
        <translation>Color=%1 nevner en farge, men filen har ingen fargetabell.</translation>
    </message>
    <message>
        <source>The colour of [%1] must be a whole number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>Fargen til [%1] må være et helt tall fra %2 til %3, ikke «%4».</translation>
    </message>
    <message>
        <source>[%1] names colours, but the file has no colour table.</source>
        <translation>[%1] nevner farger, men filen har ingen fargetabell.</translation>
    </message>
    <message>
        <source>The colour of end %1 is &quot;%2&quot;, but the colour table has colours 1 to %3.</source>
        <translation>Fargen til tråd %1 er «%2», men fargetabellen har farge 1 til %3.</translation>
    </message>
    <message>
        <source>The colour of pick %1 is &quot;%2&quot;, but the colour table has colours 1 to %3.</source>
        <translation>Fargen til innslag %1 er «%2», men fargetabellen har farge 1 til %3.</translation>
    </message>
    <message>
        <source>Yarn %1 has %2 yards per pound, which cannot be.</source>
        <translation>Garn %1 har %2 yards per pund, og det er ikke mulig.</translation>
    </message>
    <message>
        <source>The yarn of [%1] must be a whole number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>Garnet til [%1] må være et helt tall fra %2 til %3, ikke «%4».</translation>
    </message>
    <message>
        <source>The yarn of end %1 is &quot;%2&quot;, but the yarn table has yarns 1 to %3.</source>
        <translation>Garnet til tråd %1 er «%2», men garntabellen har garn 1 til %3.</translation>
    </message>
    <message>
        <source>The yarn of pick %1 is &quot;%2&quot;, but the yarn table has yarns 1 to %3.</source>
        <translation>Garnet til innslag %1 er «%2», men garntabellen har garn 1 til %3.</translation>
    </message>
    <message>
        <source>[%1] names yarns, but the file has no yarn table.</source>
        <translation>[%1] nevner garn, men filen har ingen garntabell.</translation>
    </message>
    <message>
        <source>The thickness of [%1] must be a number above 0, not &quot;%2&quot;.</source>
        <translation>Tykkelsen til [%1] må være et tall over 0, ikke «%2».</translation>
    </message>
    <message>
        <source>Units must be Decipoints, Inches or Centimeters, not &quot;%1&quot;.</source>
        <translation>Units må være Decipoints, Inches eller Centimeters, ikke «%1».</translation>
    </message>
    <message>
        <source>The spacing of [%1] must be a number above 0, not &quot;%2&quot;.</source>
        <translation>Avstanden til [%1] må være et tall over 0, ikke «%2».</translation>
    </message>
    <message>
        <source>The spacing of [%1] is too small: &quot;%2&quot; makes more than %3 threads an inch.</source>
        <translation>Avstanden til [%1] er for liten: «%2» gir mer enn %3 tråder per tomme.</translation>
    </message>
    <message>
        <source>This is not a WIF file: it has no [WIF] section.</source>
        <translation>Dette er ikke en WIF-fil: den har ingen [WIF]-seksjon.</translation>
    </message>
    <message>
        <source>The file has no [WEAVING] section, so the loom&apos;s shafts are not known.</source>
        <translation>Filen har ingen [WEAVING]-seksjon, så vevstolens skaft er ikke kjent.</translation>
    </message>
    <message>
        <source>[WEAVING] does not say how many shafts the loom has.</source>
        <translation>[WEAVING] sier ikke hvor mange skaft vevstolen har.</translation>
    </message>
    <message>
        <source>The number of shafts must be a whole number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>Antall skaft må være et helt tall fra %1 til %2, ikke «%3».</translation>
    </message>
    <message>
        <source>The file has no [THREADING] section.</source>
        <translation>Filen har ingen [THREADING]-seksjon.</translation>
    </message>
    <message>
        <source>The file has neither a [TREADLING] nor a [LIFTPLAN] section.</source>
        <translation>Filen har verken en [TREADLING]- eller en [LIFTPLAN]-seksjon.</translation>
    </message>
    <message>
        <source>[WEAVING] does not say how many treadles the loom has.</source>
        <translation>[WEAVING] sier ikke hvor mange tråkk vevstolen har.</translation>
    </message>
    <message>
        <source>The number of treadles must be a whole number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>Antall tråkk må være et helt tall fra %1 til %2, ikke «%3».</translation>
    </message>
    <message>
        <source>The draft has no warp ends.</source>
        <translation>Bindingstegningen har ingen renningstråder.</translation>
    </message>
    <message>
        <source>The draft has no weft picks.</source>
        <translation>Bindingstegningen har ingen innslag.</translation>
    </message>
</context>
<context>
    <name>YarnCsv</name>
    <message>
        <source>The File Could Not Be Read As CSV. %1</source>
        <translation>Filen kunne ikke leses som CSV. %1</translation>
    </message>
    <message>
        <source>The File Is Empty. It Needs A First Row Naming The Columns, Then One Row Per Yarn.</source>
        <translation>Filen er tom. Den trenger en første rad som navngir kolonnene, og så én rad per garn.</translation>
    </message>
    <message>
        <source>The First Row Of The File Names No &quot;Yarn Description&quot; Column. The First Row Must Name The Columns, For Example Yarn Description, Yield, Cost, Color.</source>
        <extracomment>the column names in quotes are the file&apos;s own, in English</extracomment>
        <translation>Den første raden i filen navngir ingen kolonne «Yarn Description». Den første raden må navngi kolonnene, for eksempel Yarn Description, Yield, Cost, Color.</translation>
    </message>
    <message>
        <source>The First Row Of The File Names No &quot;Yield&quot; Column. Every Yarn Needs Its Yield In Yards Per Pound.</source>
        <translation>Den første raden i filen navngir ingen kolonne «Yield». Hvert garn trenger løpelengden i yards per pund.</translation>
    </message>
    <message>
        <source>It Has %1 Fields, But The First Row Names %2 Columns.</source>
        <translation>Den har %1 felt, men den første raden navngir %2 kolonner.</translation>
    </message>
    <message>
        <source>It Has No Yarn Description.</source>
        <translation>Den har ingen garnbeskrivelse.</translation>
    </message>
    <message>
        <source>It Has No Yield. Every Yarn Needs Its Yield In Yards Per Pound.</source>
        <translation>Den har ingen løpelengde. Hvert garn trenger løpelengden i yards per pund.</translation>
    </message>
    <message>
        <source>The Yield &quot;%1&quot; Is Not A Number.</source>
        <translation>Løpelengden «%1» er ikke et tall.</translation>
    </message>
    <message>
        <source>The Yield %1 Is Not A Number Of Yards Per Pound From 0 To 2147483647.</source>
        <translation>Løpelengden %1 er ikke et antall yards per pund fra 0 til 2147483647.</translation>
    </message>
    <message>
        <source>The Cost %1 Does Not Fit A Cost Per Pound.</source>
        <translation>Kostnaden %1 passer ikke som pris per pund.</translation>
    </message>
    <message>
        <source>The Cost &quot;%1&quot; Is Not A Number.</source>
        <translation>Kostnaden «%1» er ikke et tall.</translation>
    </message>
    <message>
        <source>The Cost %1 Is Below Zero.</source>
        <translation>Kostnaden %1 er under null.</translation>
    </message>
    <message>
        <source>The Swatch &quot;%1&quot; Is Not A Colour Written Like #1F4E79.</source>
        <translation>Fargeprøven «%1» er ikke en farge skrevet som #1F4E79.</translation>
    </message>
    <message>
        <source>The On Hand &quot;%1&quot; Is Not A Weight In Pounds From 0 To %2.</source>
        <translation>På lager-verdien «%1» er ikke en vekt i pund fra 0 til %2.</translation>
    </message>
</context>
<context>
    <name>YarnDatabase</name>
    <message>
        <source>The file is not a yarn database (%1).</source>
        <translation>Filen er ikke en garndatabase (%1).</translation>
    </message>
    <message>
        <source>The table %1 is missing.</source>
        <translation>Tabellen %1 mangler.</translation>
    </message>
    <message>
        <source>The table %1 has no column &quot;%2&quot;.</source>
        <translation>Tabellen %1 har ingen kolonne «%2».</translation>
    </message>
    <message>
        <source>The table Yarns has its columns in another order.</source>
        <translation>Tabellen Yarns har kolonnene i en annen rekkefølge.</translation>
    </message>
    <message>
        <source>The table Suppliers does not have &quot;SupplierName&quot; as its second column.</source>
        <translation>Tabellen Suppliers har ikke «SupplierName» som andre kolonne.</translation>
    </message>
    <message>
        <source>Suppliers has no column &quot;%1&quot;.</source>
        <translation>Suppliers har ingen kolonne «%1».</translation>
    </message>
</context>
<context>
    <name>YarnDatabaseHealth</name>
    <message>
        <source>%1

Detail: %2</source>
        <extracomment>%1 is the message, %2 the database engine&apos;s own words</extracomment>
        <translation>%1

Detaljer: %2</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is Damaged.
Carvolin Shows The Yarns And Suppliers It Could Read, Marked As Read Only, And Will Not Change The File.
To Get Your Whole Yarn Bank Back, Close Carvolin, Put A Copy Of The File From Your Backup In Its Place, And Start Carvolin Again.</source>
        <translation>Garndatabasen %1 er skadet.
Carvolin viser garnet og leverandørene som kunne leses, merket som bare lesing, og endrer ikke filen.
For å få hele garnbanken tilbake: lukk Carvolin, legg en kopi av filen fra sikkerhetskopien din på plassen dens, og start Carvolin igjen.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is In Use By Another Program.
Close That Program Or Wait Until It Has Finished, Then Open The Yarn Bank, Supplier, Weft Or Warp Page Again: Carvolin Tries Again Each Time.</source>
        <translation>Garndatabasen %1 brukes av et annet program.
Lukk det programmet eller vent til det er ferdig, og åpne så garnbanken, leverandørsiden, innslagssiden eller renningssiden igjen: Carvolin prøver på nytt hver gang.</translation>
    </message>
    <message>
        <source>The File %1 Is Not A Yarn Database.
Carvolin Has Not Changed It; The Yarn Bank And The Supplier List Stay Empty. Move The File Away And Start Carvolin Again To Get A New Yarn Database.</source>
        <translation>Filen %1 er ikke en garndatabase.
Carvolin har ikke endret den; garnbanken og leverandørlisten forblir tomme. Flytt filen bort og start Carvolin igjen for å få en ny garndatabase.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is Damaged, So Carvolin Will Not Change It: Nothing Can Be Added, Edited Or Deleted.
Put A Copy Of The File From Your Backup In Its Place And Start Carvolin Again To Make Changes.</source>
        <translation>Garndatabasen %1 er skadet, så Carvolin endrer den ikke: ingenting kan legges til, redigeres eller slettes.
Legg en kopi av filen fra sikkerhetskopien din på plassen dens og start Carvolin igjen for å gjøre endringer.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Refused It. Try Again; If It Keeps Failing, Ask Whoever Looks After The Server.</source>
        <translation>Garnbankens server %1 avviste det. Prøv igjen; hvis det fortsetter å mislykkes, spør den som har ansvaret for serveren.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is Read Only. Make The File Writable For Your User (In Its Properties, Or With chmod u+w), Then Try Again.</source>
        <translation>Garndatabasen %1 er skrivebeskyttet. Gi brukeren din skrivetilgang til filen (i egenskapene, eller med chmod u+w), og prøv igjen.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is In Use By Another Program. Close That Program Or Wait Until It Has Finished, Then Try Again.</source>
        <translation>Garndatabasen %1 brukes av et annet program. Lukk det programmet eller vent til det er ferdig, og prøv igjen.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is Damaged. Put A Copy Of The File From Your Backup In Its Place And Start Carvolin Again.</source>
        <translation>Garndatabasen %1 er skadet. Legg en kopi av filen fra sikkerhetskopien din på plassen dens og start Carvolin igjen.</translation>
    </message>
    <message>
        <source>The Disk That Holds The Yarn Database %1 Is Full. Make Room On It, Then Try Again.</source>
        <translation>Disken med garndatabasen %1 er full. Gjør plass på den og prøv igjen.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Cannot Be Reached. Check That The File And Its Folder Are There And That You May Write To Both, Then Try Again.</source>
        <translation>Garndatabasen %1 kan ikke nås. Kontroller at filen og mappen finnes og at du kan skrive til begge, og prøv igjen.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Reported An Error. Try Again; If It Keeps Failing, Close Carvolin And Put A Copy Of The File From Your Backup In Its Place.</source>
        <translation>Garndatabasen %1 meldte en feil. Prøv igjen; hvis det fortsetter å mislykkes, lukk Carvolin og legg en kopi av filen fra sikkerhetskopien din på plassen dens.</translation>
    </message>
</context>
<context>
    <name>YarnDatabaseLocation</name>
    <message>
        <source>There is no line of column names.</source>
        <translation>Det er ingen linje med kolonnenavn.</translation>
    </message>
    <message>
        <source>A line has %1 fields for %2 columns.</source>
        <translation>En linje har %1 felt for %2 kolonner.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kan ikke leses.</translation>
    </message>
    <message>
        <source>The starter yield &quot;%1&quot; is not a number.</source>
        <translation>Startgarnets løpelengde «%1» er ikke et tall.</translation>
    </message>
    <message>
        <source>The starter cost &quot;%1&quot; is not a number.</source>
        <translation>Startgarnets pris «%1» er ikke et tall.</translation>
    </message>
    <message>
        <source>The starter yarns have an unknown column &quot;%1&quot;.</source>
        <translation>Startgarnet har en ukjent kolonne «%1».</translation>
    </message>
    <message>
        <source>The yarn database %1 cannot be used.
%2
The yarn bank and the supplier list stay empty; the file has not been changed.</source>
        <translation>Garndatabasen %1 kan ikke brukes.
%2
Garnbanken og leverandørlisten forblir tomme; filen er ikke endret.</translation>
    </message>
    <message>
        <source>No folder could be made to keep the yarn database in (%1).
The yarn bank and the supplier list stay empty.</source>
        <translation>Det kunne ikke lages noen mappe til garndatabasen (%1).
Garnbanken og leverandørlisten forblir tomme.</translation>
    </message>
    <message>
        <source>Your Yarn Database %1 Is In The Build Folder, Where Cleaning Or Removing The Build Would Take It, So It Has Been Copied To %2.
Carvolin Uses The Copy From Now On; The File In The Build Folder Is Left As It Was. Keep Your Backups Of The Copy.</source>
        <translation>Garndatabasen din %1 ligger i byggemappen, der en opprydding eller sletting av bygget ville ta den med, så den er kopiert til %2.
Carvolin bruker kopien fra nå av; filen i byggemappen er som den var. Ta vare på sikkerhetskopiene av kopien.</translation>
    </message>
    <message>
        <source>Your Yarn Database %1 Is In A Folder Where Carvolin May Not Make Changes, So It Has Been Copied To %2.
Carvolin Uses The Copy From Now On; The File Beside The Program Is Left As It Was. Keep Your Backups Of The Copy.</source>
        <translation>Garndatabasen din %1 ligger i en mappe der Carvolin ikke kan gjøre endringer, så den er kopiert til %2.
Carvolin bruker kopien fra nå av; filen ved siden av programmet er som den var. Ta vare på sikkerhetskopiene av kopien.</translation>
    </message>
    <message>
        <source>Your Yarn Database %1 Could Not Be Copied To %2, So Carvolin Uses It Where It Is, In The Build Folder, Where Cleaning Or Removing The Build Would Take It.
Make Room In %3, Then Start Carvolin Again.</source>
        <translation>Garndatabasen din %1 kunne ikke kopieres til %2, så Carvolin bruker den der den er, i byggemappen, der en opprydding eller sletting av bygget ville ta den med.
Gjør plass i %3, og start Carvolin igjen.</translation>
    </message>
    <message>
        <source>Your Yarn Database %1 Could Not Be Copied To %2, So Carvolin Reads It Where It Is And Cannot Save Changes To It.
Make Room In %3 Or Make The Program&apos;s Folder Writable, Then Start Carvolin Again.</source>
        <translation>Garndatabasen din %1 kunne ikke kopieres til %2, så Carvolin leser den der den er og kan ikke lagre endringer i den.
Gjør plass i %3 eller gi skrivetilgang til programmets mappe, og start Carvolin igjen.</translation>
    </message>
    <message>
        <source>The yarn database %1 could not be made.
%2
The yarn bank and the supplier list stay empty.</source>
        <translation>Garndatabasen %1 kunne ikke lages.
%2
Garnbanken og leverandørlisten forblir tomme.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Det er ikke en fil.</translation>
    </message>
    <message>
        <source>It cannot be opened: %1</source>
        <translation>Den kan ikke åpnes: %1</translation>
    </message>
</context>
<context>
    <name>carvolin::ClothCanvas</name>
    <message>
        <source>Cloth</source>
        <translation>Stoff</translation>
    </message>
    <message>
        <source>The cloth as woven; arrow keys and Page Up and Page Down move along it</source>
        <translation>Stoffet slik det blir vevd; piltastene og Page Up og Page Down flytter langs det</translation>
    </message>
    <message>
        <source>in</source>
        <extracomment>the ruler&apos;s unit: inches or centimetres, abbreviated</extracomment>
        <translation>tm</translation>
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
        <translation>Angi stoffets grunnoppbygging</translation>
    </message>
    <message>
        <source>Construction</source>
        <translation>Oppbygging</translation>
    </message>
    <message>
        <source>Note: See Instructions for clarification of each item - Click on Instructions above</source>
        <translation>Merk: Veiledningen forklarer hvert punkt – klikk på Veiledning ovenfor</translation>
    </message>
    <message>
        <source>Warp:</source>
        <translation>Renning:</translation>
    </message>
    <message>
        <source>Weft:</source>
        <translation>Innslag:</translation>
    </message>
    <message>
        <source>Warp Pattern Repeat:</source>
        <translation>Renningsrapport:</translation>
    </message>
    <message>
        <source>Number of Repeats of Warp Pattern:</source>
        <translation>Antall renningsrapporter:</translation>
    </message>
    <message>
        <source>Estimate of Warp Waste -  Yarn That Cannot Be Woven - Inches</source>
        <translation>Anslått renningsspill – garn som ikke kan veves – tommer</translation>
    </message>
    <message>
        <source>Length of Warp - Yards:</source>
        <translation>Renningslengde – yards:</translation>
    </message>
    <message>
        <source>Reed Width - Width of Yarn In Reed - Inches:</source>
        <translation>Skjebredde – bredde i skjeen – tommer:</translation>
    </message>
    <message>
        <source>Weft Pattern Repeat - Number of Weft Shots in 1 Repeat:</source>
        <translation>Innslagsrapport – antall innslag i 1 rapport:</translation>
    </message>
    <message>
        <source>Number Of Weft Shots / Inch - Picks / Inch:</source>
        <translation>Antall innslag / tomme – innslagstetthet:</translation>
    </message>
    <message>
        <source>File Read:</source>
        <translation>Fil:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Neste</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hovedmeny</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Hovedmeny – velg for å gå videre</translation>
    </message>
    <message>
        <source>Estimate of Warp Waste -  Yarn That Cannot Be Woven - %1</source>
        <translation>Anslått renningsspill – garn som ikke kan veves – %1</translation>
    </message>
    <message>
        <source>Length of Warp - %1:</source>
        <translation>Renningslengde – %1:</translation>
    </message>
    <message>
        <source>Reed Width - Width of Yarn In Reed - %1:</source>
        <translation>Skjebredde – bredde i skjeen – %1:</translation>
    </message>
    <message>
        <source>Number Of Weft Shots / %1 - Picks / %1:</source>
        <translation>Antall innslag / %1 – innslag / %1:</translation>
    </message>
    <message>
        <source>Check The Construction</source>
        <translation>Kontroller oppbyggingen</translation>
    </message>
    <message>
        <source>Enter Weft Information</source>
        <translation>Angi innslaget</translation>
    </message>
    <message>
        <source>The Yarns Of The Draft Could Not Be Added - %1</source>
        <translation>Garnet i bindingstegningen kunne ikke legges til – %1</translation>
    </message>
</context>
<context>
    <name>carvolin::ConverterPage</name>
    <message>
        <source>Cotton Count:</source>
        <translation>Bomullsnummer (Ne):</translation>
    </message>
    <message>
        <source>Worsted Count:</source>
        <translation>Kamgarnsnummer:</translation>
    </message>
    <message>
        <source>Wool Run:</source>
        <translation>Ullnummer (run):</translation>
    </message>
    <message>
        <source>Lea and Cut:</source>
        <translation>Linnummer (lea):</translation>
    </message>
    <message>
        <source>Ply / Grains:</source>
        <translation>Tråder / grain:</translation>
    </message>
    <message>
        <source>Yards / Pound:</source>
        <translation>Yards / pund:</translation>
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
        <translation>Metrisk nummer (Nm): </translation>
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
        <translation>Meter / kilo: </translation>
    </message>
    <message>
        <source>Yarn Size Converter</source>
        <translation>Omregning av garnnummer</translation>
    </message>
    <message>
        <source>Convert Yarn Size </source>
        <translation>Regn om garnnummer </translation>
    </message>
    <message>
        <source>Use Yield</source>
        <translation>Bruk løpelengden</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hovedmeny</translation>
    </message>
    <message>
        <source>Type a size in any box and press Enter.
Cotton, Lea, Metric: count / ply (20/2).
All the others: ply / count (2/20).</source>
        <translation>Skriv et garnnummer i en hvilken som helst boks og trykk Enter.
Bomull, lin, metrisk: nummer / tråder (20/2).
Alle de andre: tråder / nummer (2/20).</translation>
    </message>
</context>
<context>
    <name>carvolin::DesignDocument</name>
    <message>
        <source>The Design Was Saved, But Its Draft Could Not Be Written To %1 (%2).<byte value="xd"/>
Please Save The Design Again In Another Folder.</source>
        <translation>Designet ble lagret, men bindingstegningen kunne ikke skrives til %1 (%2).<byte value="xd"/>
Lagre designet igjen i en annen mappe.</translation>
    </message>
    <message>
        <source>The Draft Kept Beside The Design, %1, Cannot Be Read.<byte value="xd"/>
%2<byte value="xd"/>
The Design Is Shown Without Its Draft.</source>
        <translation>Bindingstegningen som ligger ved designet, %1, kan ikke leses.<byte value="xd"/>
%2<byte value="xd"/>
Designet vises uten bindingstegningen.</translation>
    </message>
    <message>
        <source>Save Fabric Data</source>
        <translation>Lagre stoffdata</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 finnes allerede.<byte value="xd"/>
Vil du erstatte den?</translation>
    </message>
    <message>
        <source>Read Fabric Data</source>
        <translation>Åpne stoffdata</translation>
    </message>
    <message>
        <source>This Fabric File Can No Longer Be Found:
%1
It Has Been Taken Off The List Of Recent Designs. Use Read File To Look For It Elsewhere.</source>
        <translation>Denne stoffilen finnes ikke lenger:
%1
Den er tatt av listen over nylige design. Bruk Åpne fil for å lete etter den et annet sted.</translation>
    </message>
    <message>
        <source>Recover The Fabric You Were Working On?
%1, Last Changed %2</source>
        <translation>Gjenopprette stoffet du arbeidet med?
%1, sist endret %2</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Gjenopprett</translation>
    </message>
    <message>
        <source>Save Changes To This Fabric?</source>
        <translation>Lagre endringene i dette stoffet?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <extracomment>the name of a design not yet saved</extracomment>
        <translation>Uten navn</translation>
    </message>
</context>
<context>
    <name>carvolin::DraftCanvas</name>
    <message>
        <source>Threading</source>
        <translation>Inntrekking</translation>
    </message>
    <message>
        <source>Tie-Up</source>
        <translation>Oppknyting</translation>
    </message>
    <message>
        <source>Liftplan</source>
        <translation>Løfteplan</translation>
    </message>
    <message>
        <source>Treadling</source>
        <translation>Tråkking</translation>
    </message>
    <message>
        <source>End %1, shaft %2, threaded</source>
        <translation>Tråd %1, skaft %2, trukket inn</translation>
    </message>
    <message>
        <source>End %1, shaft %2, not threaded</source>
        <translation>Tråd %1, skaft %2, ikke trukket inn</translation>
    </message>
    <message>
        <source>Treadle %1, shaft %2, tied</source>
        <translation>Tråkk %1, skaft %2, knyttet</translation>
    </message>
    <message>
        <source>Treadle %1, shaft %2, not tied</source>
        <translation>Tråkk %1, skaft %2, ikke knyttet</translation>
    </message>
    <message>
        <source>Pick %1, shaft %2, lifted</source>
        <translation>Innslag %1, skaft %2, løftet</translation>
    </message>
    <message>
        <source>Pick %1, shaft %2, not lifted</source>
        <translation>Innslag %1, skaft %2, ikke løftet</translation>
    </message>
    <message>
        <source>Pick %1, treadle %2, pressed</source>
        <translation>Innslag %1, tråkk %2, tråkket ned</translation>
    </message>
    <message>
        <source>Pick %1, treadle %2, not pressed</source>
        <translation>Innslag %1, tråkk %2, ikke tråkket ned</translation>
    </message>
    <message>
        <source>End %1, yarn %2</source>
        <translation>Tråd %1, garn %2</translation>
    </message>
    <message>
        <source>End %1, yarn no yarn</source>
        <translation>Tråd %1, uten garn</translation>
    </message>
    <message>
        <source>Pick %1, yarn %2</source>
        <translation>Innslag %1, garn %2</translation>
    </message>
    <message>
        <source>Pick %1, yarn no yarn</source>
        <translation>Innslag %1, uten garn</translation>
    </message>
</context>
<context>
    <name>carvolin::DraftEditorWindow</name>
    <message>
        <source>Draft Editor</source>
        <translation>Bindingstegning</translation>
    </message>
    <message>
        <source>&amp;Draft</source>
        <translation>&amp;Bindingstegning</translation>
    </message>
    <message>
        <source>&amp;New Draft…</source>
        <translation>&amp;Ny bindingstegning…</translation>
    </message>
    <message>
        <source>&amp;Export WIF…</source>
        <translation>&amp;Eksporter WIF…</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Bindingstegning</translation>
    </message>
    <message>
        <source>&amp;Print Draft…</source>
        <translation>&amp;Skriv ut bindingstegningen…</translation>
    </message>
    <message>
        <source>Save Draft As P&amp;DF…</source>
        <translation>Lagre bindingstegningen som P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Angre</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gjør om</translation>
    </message>
    <message>
        <source>&amp;Threads</source>
        <translation>&amp;Tråder</translation>
    </message>
    <message>
        <source>Insert Ends</source>
        <translation>Sett inn renningstråder</translation>
    </message>
    <message>
        <source>Insert Picks</source>
        <translation>Sett inn innslag</translation>
    </message>
    <message>
        <source>How Many Ends To Insert Before The Cursor?</source>
        <translation>Hvor mange renningstråder skal settes inn foran markøren?</translation>
    </message>
    <message>
        <source>How Many Picks To Insert Before The Cursor?</source>
        <translation>Hvor mange innslag skal settes inn foran markøren?</translation>
    </message>
    <message>
        <source>Delete Ends</source>
        <translation>Slett renningstråder</translation>
    </message>
    <message>
        <source>Delete Picks</source>
        <translation>Slett innslag</translation>
    </message>
    <message>
        <source>How Many Ends To Delete From The Cursor?</source>
        <translation>Hvor mange renningstråder skal slettes fra markøren?</translation>
    </message>
    <message>
        <source>How Many Picks To Delete From The Cursor?</source>
        <translation>Hvor mange innslag skal slettes fra markøren?</translation>
    </message>
    <message>
        <source>Insert &amp;Ends…</source>
        <translation>Sett inn &amp;renningstråder…</translation>
    </message>
    <message>
        <source>&amp;Delete Ends…</source>
        <translation>S&amp;lett renningstråder…</translation>
    </message>
    <message>
        <source>Insert &amp;Picks…</source>
        <translation>Sett inn &amp;innslag…</translation>
    </message>
    <message>
        <source>De&amp;lete Picks…</source>
        <translation>Slett i&amp;nnslag…</translation>
    </message>
    <message>
        <source>&amp;Repeat Selection…</source>
        <translation>&amp;Gjenta utvalget…</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Gjenta</translation>
    </message>
    <message>
        <source>How Many Times In All Should The Selection Be Laid?</source>
        <translation>Hvor mange ganger i alt skal utvalget legges?</translation>
    </message>
    <message>
        <source>Re&amp;verse Selection</source>
        <translation>Snu &amp;utvalget</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Snu</translation>
    </message>
    <message>
        <source>&amp;Mirror Selection Into A Point</source>
        <translation>&amp;Speil utvalget til en spiss</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Speil</translation>
    </message>
    <message>
        <source>&amp;Straight Draw</source>
        <translation>R&amp;ett inntrekking</translation>
    </message>
    <message>
        <source>P&amp;oint Draw</source>
        <translation>S&amp;pissinntrekking</translation>
    </message>
    <message>
        <source>Rose&amp;path</source>
        <translation>R&amp;osengang</translation>
    </message>
    <message>
        <source>&amp;Treadle As Drawn In</source>
        <translation>&amp;Tråkk som inntrekkingen</translation>
    </message>
    <message>
        <source>Treadle As Drawn In</source>
        <translation>Tråkk som inntrekkingen</translation>
    </message>
    <message>
        <source>&amp;Copy Warp Yarns To Weft</source>
        <translation>&amp;Kopier renningsgarnet til innslaget</translation>
    </message>
    <message>
        <source>Copy Warp Yarns</source>
        <translation>Kopier renningsgarnet</translation>
    </message>
    <message>
        <source>Thread &amp;As Treadled</source>
        <translation>Inntrekking som tr&amp;åkkingen</translation>
    </message>
    <message>
        <source>Thread As Treadled</source>
        <translation>Inntrekking som tråkkingen</translation>
    </message>
    <message>
        <source>&amp;Loom</source>
        <translation>&amp;Vevstol</translation>
    </message>
    <message>
        <source>Use A &amp;Liftplan</source>
        <translation>Bruk &amp;løfteplan</translation>
    </message>
    <message>
        <source>Liftplan</source>
        <translation>Løfteplan</translation>
    </message>
    <message>
        <source>Tie-Up</source>
        <translation>Oppknyting</translation>
    </message>
    <message>
        <source>&amp;Sinking Shed</source>
        <translation>&amp;Synkende skill</translation>
    </message>
    <message>
        <source>Shed</source>
        <extracomment>the name of the step that turns the shed rising or sinking, in its messages</extracomment>
        <translation>Skill</translation>
    </message>
    <message>
        <source>Se&amp;veral Treadles A Pick</source>
        <translation>&amp;Flere tråkk per innslag</translation>
    </message>
    <message>
        <source>S&amp;hafts:</source>
        <translation>S&amp;kaft:</translation>
    </message>
    <message>
        <source>T&amp;readles:</source>
        <translation>Tr&amp;åkk:</translation>
    </message>
    <message>
        <source>Shafts</source>
        <translation>Skaft</translation>
    </message>
    <message>
        <source>Treadles</source>
        <translation>Tråkk</translation>
    </message>
    <message>
        <source>&amp;Yarn:</source>
        <translation>&amp;Garn:</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <translation>&amp;Nummerering:</translation>
    </message>
    <message>
        <source>Every 4</source>
        <extracomment>the threads are numbered every 4 threads</extracomment>
        <translation>Hver 4.</translation>
    </message>
    <message>
        <source>Every 10</source>
        <translation>Hver 10.</translation>
    </message>
    <message>
        <source>End 1 At The Ri&amp;ght</source>
        <translation>Tråd 1 til &amp;høyre</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;inn</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom &amp;ut</translation>
    </message>
    <message>
        <source>&amp;Check Floats Longer Than</source>
        <translation>Kontroller &amp;flotteringer lengre enn</translation>
    </message>
    <message>
        <source>Float Limit</source>
        <translation>Lengste flottering</translation>
    </message>
    <message>
        <source>Float Limit Unit</source>
        <translation>Enhet for lengste flottering</translation>
    </message>
    <message>
        <source>Threads</source>
        <extracomment>the unit a float&apos;s length is given in: a count of threads</extracomment>
        <translation>Tråder</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Tommer</translation>
    </message>
    <message>
        <source>Centimetres</source>
        <translation>Centimeter</translation>
    </message>
    <message>
        <source>&amp;Floats Over The Limit:</source>
        <translation>Flotteringer over gren&amp;sen:</translation>
    </message>
    <message>
        <source>Cloth Cost</source>
        <translation>Pris for stoffet</translation>
    </message>
    <message>
        <source>Please Enter A Whole Number Of 1 Or More</source>
        <translation>Skriv inn et helt tall, 1 eller mer</translation>
    </message>
    <message>
        <source>Paint Yarn</source>
        <translation>Mal med garn</translation>
    </message>
    <message>
        <source>(Choose Threads, No Painting)</source>
        <translation>(Velg tråder, ingen maling)</translation>
    </message>
    <message>
        <source>Longest warp float: %1 picks, at end %2.</source>
        <translation>Lengste renningsflottering: %1 innslag, ved tråd %2.</translation>
    </message>
    <message>
        <source>Longest weft float: %1 ends, at pick %2.</source>
        <translation>Lengste innslagsflottering: %1 tråder, ved innslag %2.</translation>
    </message>
    <message>
        <source>Longest warp float: %1 picks (%2 cm), at end %3.</source>
        <translation>Lengste renningsflottering: %1 innslag (%2 cm), ved tråd %3.</translation>
    </message>
    <message>
        <source>Longest weft float: %1 ends (%2 cm), at pick %3.</source>
        <translation>Lengste innslagsflottering: %1 tråder (%2 cm), ved innslag %3.</translation>
    </message>
    <message>
        <source>Longest warp float: %1 picks (%2 in), at end %3.</source>
        <translation>Lengste renningsflottering: %1 innslag (%2 tommer), ved tråd %3.</translation>
    </message>
    <message>
        <source>Longest weft float: %1 ends (%2 in), at pick %3.</source>
        <translation>Lengste innslagsflottering: %1 tråder (%2 tommer), ved innslag %3.</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… og %1 til</translation>
    </message>
    <message>
        <source>No float is over the limit.</source>
        <translation>Ingen flottering er over grensen.</translation>
    </message>
    <message>
        <source>Cloth Costs %1 A Metre (Weft And Warp)</source>
        <translation>Stoffet koster %1 per meter (innslag og renning)</translation>
    </message>
    <message>
        <source>Cloth Costs %1 A Yard (Weft And Warp)</source>
        <translation>Stoffet koster %1 per yard (innslag og renning)</translation>
    </message>
    <message>
        <source>Start From A Straight Draw And A Plain Tie-Up?
Yes: A Straight Draw, Each Treadle Tied To One Shaft, Treadled Straight.
No: An Empty Draft: No End Threaded, Nothing Tied Up Or Treadled.</source>
        <translation>Begynne med rett inntrekking og en enkel oppknyting?
Ja: rett inntrekking, hvert tråkk knyttet til ett skaft, tråkket rett.
Nei: en tom bindingstegning: ingen tråd trukket inn, ingenting knyttet opp eller tråkket.</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Ny bindingstegning</translation>
    </message>
    <message>
        <source>Please Enter A Whole Number From 1 To %1</source>
        <translation>Skriv inn et helt tall fra 1 til %1</translation>
    </message>
    <message>
        <source>How Many Ends (1 To %1; Offered: %2)</source>
        <translation>Hvor mange renningstråder (1 til %1; forslag: %2)</translation>
    </message>
    <message>
        <source>How Many Picks (1 To %1; Offered: %2)</source>
        <translation>Hvor mange innslag (1 til %1; forslag: %2)</translation>
    </message>
    <message>
        <source>How Many Shafts (1 To %1; Offered: %2)</source>
        <translation>Hvor mange skaft (1 til %1; forslag: %2)</translation>
    </message>
    <message>
        <source>How Many Treadles (1 To %1; Offered: %2)</source>
        <translation>Hvor mange tråkk (1 til %1; forslag: %2)</translation>
    </message>
    <message>
        <source>Save Draft As PDF</source>
        <translation>Lagre bindingstegningen som PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
</context>
<context>
    <name>carvolin::DraftYarnsWindow</name>
    <message>
        <source>Yarns Of The Draft</source>
        <translation>Garnet i bindingstegningen</translation>
    </message>
    <message>
        <source>Choose The Yarn From The Yarn Bank For Each Yarn Of The Draft (%1 Ends, %2 Picks). The Guess Is By Name, Else By The Nearest Colour.</source>
        <translation>Velg garnet fra garnbanken for hvert garn i bindingstegningen (%1 renningstråder, %2 innslag). Forslaget er etter navn, ellers etter nærmeste farge.</translation>
    </message>
    <message>
        <source>Choose The Yarn From The Yarn Bank For Each Yarn Of The Draft &quot;%1&quot; (%2 Ends, %3 Picks). The Guess Is By Name, Else By The Nearest Colour.</source>
        <translation>Velg garnet fra garnbanken for hvert garn i bindingstegningen «%1» (%2 renningstråder, %3 innslag). Forslaget er etter navn, ellers etter nærmeste farge.</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Side</translation>
    </message>
    <message>
        <source>Yarn In The Draft</source>
        <translation>Garn i bindingstegningen</translation>
    </message>
    <message>
        <source>Ends Or Picks</source>
        <translation>Tråder eller innslag</translation>
    </message>
    <message>
        <source>Yarn From The Yarn Bank</source>
        <translation>Garn fra garnbanken</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Renning</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Innslag</translation>
    </message>
    <message>
        <source>%1 Ends</source>
        <translation>%1 renningstråder</translation>
    </message>
    <message>
        <source>%1 Picks</source>
        <translation>%1 innslag</translation>
    </message>
    <message>
        <source>Yarn From The Yarn Bank For %1</source>
        <translation>Garn fra garnbanken for %1</translation>
    </message>
    <message>
        <source>&amp;Add To Yarn Bank</source>
        <translation>&amp;Legg til i garnbanken</translation>
    </message>
    <message>
        <source>Add the chosen row&apos;s yarn of the draft to the yarn bank</source>
        <translation>Legg garnet fra bindingstegningen i den valgte raden til i garnbanken</translation>
    </message>
    <message>
        <source>&amp;Use These Yarns</source>
        <translation>&amp;Bruk dette garnet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>(Choose A Yarn)</source>
        <translation>(Velg et garn)</translation>
    </message>
    <message>
        <source>Please Choose The Row Of The Yarn To Add To The Yarn Bank.</source>
        <translation>Velg raden med garnet som skal legges til i garnbanken.</translation>
    </message>
    <message>
        <source>The Draft Does Not Give The %2 Of %1.<byte value="xd"/>
Please Enter Its %2:</source>
        <translation>Bindingstegningen oppgir ikke «%2» for %1.<byte value="xd"/>
Skriv inn %2:</translation>
    </message>
    <message>
        <source>Add To Yarn Bank</source>
        <translation>Legg til i garnbanken</translation>
    </message>
    <message>
        <source>The %2 Must Be A Whole Number Above 0, Not &quot;%1&quot;.<byte value="xd"/>
The Yarn Was Not Added.</source>
        <translation>«%2» må være et helt tall over 0, ikke «%1».<byte value="xd"/>
Garnet ble ikke lagt til.</translation>
    </message>
    <message>
        <source>%1 Could Not Be Added To The Yarn Bank (%2).<byte value="xd"/>
The Yarn Bank Is As It Was.</source>
        <translation>%1 kunne ikke legges til i garnbanken (%2).<byte value="xd"/>
Garnbanken er som den var.</translation>
    </message>
    <message>
        <source>Please Choose A Yarn From The Yarn Bank For %1, Or Add It To The Yarn Bank.</source>
        <translation>Velg et garn fra garnbanken for %1, eller legg det til i garnbanken.</translation>
    </message>
    <message>
        <source>Check The Construction Of The Draft And Click Next</source>
        <translation>Kontroller bindingstegningens oppbygging og klikk Neste</translation>
    </message>
    <message>
        <source>Enter The Length Of Warp And The Warp Waste For The Draft</source>
        <translation>Skriv inn renningslengden og renningsspillet for bindingstegningen</translation>
    </message>
</context>
<context>
    <name>carvolin::FabricPreviewWindow</name>
    <message>
        <source>Fabric Preview</source>
        <translation>Forhåndsvisning av stoffet</translation>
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
        <translation>Tilpass &amp;bredden</translation>
    </message>
    <message>
        <source>The whole width of the warp in the window</source>
        <translation>Hele renningens bredde i vinduet</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Faktisk størrelse</translation>
    </message>
    <message>
        <source>An inch of cloth an inch on this screen</source>
        <translation>En tomme stoff er en tomme på denne skjermen</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;inn</translation>
    </message>
    <message>
        <source>Closer (Ctrl++)</source>
        <translation>Nærmere (Ctrl++)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom &amp;ut</translation>
    </message>
    <message>
        <source>Further away (Ctrl+-)</source>
        <translation>Lenger unna (Ctrl+-)</translation>
    </message>
    <message>
        <source>&amp;Ruler:</source>
        <translation>&amp;Linjal:</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Linjal</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Tommer</translation>
    </message>
    <message>
        <source>Centimetres</source>
        <translation>Centimeter</translation>
    </message>
    <message>
        <source>&amp;Colours:</source>
        <translation>F&amp;arger:</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farger</translation>
    </message>
    <message>
        <source>Of The Yarns Chosen</source>
        <translation>Fra det valgte garnet</translation>
    </message>
    <message>
        <source>Of The Draft</source>
        <translation>Fra bindingstegningen</translation>
    </message>
    <message>
        <source>&amp;Save Picture…</source>
        <translation>&amp;Lagre bilde…</translation>
    </message>
    <message>
        <source>Write the cloth to a PNG picture</source>
        <translation>Skriv stoffet til et PNG-bilde</translation>
    </message>
    <message>
        <source>&amp;Draft Editor</source>
        <translation>Bin&amp;dingstegning</translation>
    </message>
    <message>
        <source>Draw and change the draft the cloth is woven from</source>
        <translation>Tegn og endre bindingstegningen stoffet veves etter</translation>
    </message>
    <message>
        <source>&amp;Yarns:</source>
        <translation>&amp;Garn:</translation>
    </message>
    <message>
        <source>Yarns</source>
        <translation>Garn</translation>
    </message>
    <message>
        <source>The design&apos;s own draft is drawn</source>
        <translation>Designets egen bindingstegning er tegnet</translation>
    </message>
    <message>
        <source>no colour</source>
        <extracomment>stands where a yarn&apos;s colour name would</extracomment>
        <translation>ingen farge</translation>
    </message>
    <message>
        <source>Warp: %1 - %2 - %3 of the warp</source>
        <extracomment>%1 is the yarn, %2 its colour, %3 its share, as &quot;12.5%&quot;</extracomment>
        <translation>Renning: %1 – %2 – %3 av renningen</translation>
    </message>
    <message>
        <source>Weft: %1 - %2 - %3 of the weft</source>
        <translation>Innslag: %1 – %2 – %3 av innslaget</translation>
    </message>
    <message>
        <source>The design&apos;s yarns are no longer the draft&apos;s: the draft is drawn in its own colours</source>
        <translation>Designets garn er ikke lenger bindingstegningens: bindingstegningen er tegnet i sine egne farger</translation>
    </message>
    <message>
        <source>Shown at %1% of actual size, the whole width</source>
        <translation>Vist i %1 % av faktisk størrelse, hele bredden</translation>
    </message>
    <message>
        <source>Shown at %1% of actual size</source>
        <translation>Vist i %1 % av faktisk størrelse</translation>
    </message>
    <message>
        <source>Size Of The Picture In Pixels, Width x Height (For Example 1200 x 800):</source>
        <translation>Bildets størrelse i piksler, bredde x høyde (for eksempel 1200 x 800):</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Lagre bilde</translation>
    </message>
    <message>
        <source>The Size Of The Picture Must Be Two Whole Numbers From 16 To 10000, Such As 1200 x 800 - Please Try Again</source>
        <translation>Bildets størrelse må være to hele tall fra 16 til 10000, som 1200 x 800 – prøv igjen</translation>
    </message>
    <message>
        <source>PNG Pictures (*.png)</source>
        <translation>PNG-bilder (*.png)</translation>
    </message>
    <message>
        <source>The Picture Could Not Be Written To %1 - Please Choose Another Folder Or Name</source>
        <translation>Bildet kunne ikke skrives til %1 – velg en annen mappe eller et annet navn</translation>
    </message>
</context>
<context>
    <name>carvolin::InstructionsWindow</name>
    <message>
        <source>Instructions</source>
        <translation>Veiledning</translation>
    </message>
</context>
<context>
    <name>carvolin::MainFrame</name>
    <message>
        <source>Your Yarn Bank Has Been Made, With A Few Starter Yarns, At:
%1

Copy This File To Keep A Backup Of Your Yarns.</source>
        <translation>Garnbanken din er laget, med noen garn til å begynne med, her:
%1

Ta en kopi av denne filen som sikkerhetskopi av garnet ditt.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Lagret %1</translation>
    </message>
    <message>
        <source>The Recovery File Could Not Be Written: %1</source>
        <translation>Gjenopprettingsfilen kunne ikke skrives: %1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Angre</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gjør om</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Lagre</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Veiledning</translation>
    </message>
    <message>
        <source>Fa&amp;bric Preview</source>
        <translation>F&amp;orhåndsvisning av stoffet</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>&amp;About Carvolin</source>
        <translation>&amp;Om Carvolin</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Yarn Bank &amp;Table</source>
        <translation>Garnbankens &amp;tabell</translation>
    </message>
    <message>
        <source>&amp;Draft Editor</source>
        <translation>&amp;Bindingstegning</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Enheter</translation>
    </message>
    <message>
        <source>&amp;Imperial - Inches, Yards And Pounds</source>
        <translation>&amp;Imperiske mål – tommer, yards og pund</translation>
    </message>
    <message>
        <source>&amp;Metric - Centimetres, Metres And Kilograms</source>
        <translation>&amp;Metrisk – centimeter, meter og kilogram</translation>
    </message>
    <message>
        <source>&amp;On Hand Counts In</source>
        <translation>&amp;Lagerbeholdning i</translation>
    </message>
    <message>
        <source>&amp;Pounds Or Kilograms</source>
        <translation>&amp;Pund eller kilogram</translation>
    </message>
    <message>
        <source>&amp;Ounces Or Grams</source>
        <translation>&amp;Unser eller gram</translation>
    </message>
    <message>
        <source>About Carvolin</source>
        <translation>Om Carvolin</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fil</translation>
    </message>
    <message>
        <source>Make &amp;New Fabric</source>
        <translation>&amp;Nytt stoff</translation>
    </message>
    <message>
        <source>&amp;Read File</source>
        <translation>&amp;Åpne fil</translation>
    </message>
    <message>
        <source>&amp;Plan From Finished Size...</source>
        <translation>Planlegg fra ferdig &amp;mål...</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Lagre &amp;som…</translation>
    </message>
    <message>
        <source>Yarn Bank &amp;Location…</source>
        <translation>Garnbankens &amp;plassering…</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>Written To %1</source>
        <translation>Skrevet til %1</translation>
    </message>
    <message>
        <source>Enter Basic Construction Of Fabric</source>
        <translation>Angi stoffets grunnoppbygging</translation>
    </message>
    <message>
        <source>Do You Want To Save Fabric Construction ?</source>
        <translation>Vil du lagre stoffets oppbygging?</translation>
    </message>
    <message>
        <source>Save Data ?</source>
        <translation>Lagre?</translation>
    </message>
    <message>
        <source>%1

The Yarn Bank Chosen Before Is Used Instead.</source>
        <translation>%1

Garnbanken som var valgt før, brukes i stedet.</translation>
    </message>
    <message>
        <source>%1

The Yarn Bank Shows No Yarns Until The Server Answers; File &gt; Yarn Bank Location… Chooses Another Place.</source>
        <translation>%1

Garnbanken viser ikke noe garn før serveren svarer; Fil &gt; Garnbankens plassering… velger et annet sted.</translation>
    </message>
</context>
<context>
    <name>carvolin::MainMenuPage</name>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Hovedmeny – velg for å gå videre</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Hovedmeny</translation>
    </message>
    <message>
        <source>Yarn weight and cost planning for hand weavers
Version %1</source>
        <translation>Planlegging av garnvekt og kostnad for håndvevere
Versjon %1</translation>
    </message>
    <message>
        <source>New Work</source>
        <translation>Nytt arbeid</translation>
    </message>
    <message>
        <source> Read Saved Fabric </source>
        <translation> Åpne lagret stoff </translation>
    </message>
    <message>
        <source>  Make New         Fabric</source>
        <extracomment>the run of blanks sets where the caption breaks into two lines on its button</extracomment>
        <translation>  Nytt stoff</translation>
    </message>
    <message>
        <source>Convert Yarn        Size</source>
        <extracomment>the run of blanks sets where the caption breaks into two lines on its button</extracomment>
        <translation>Regn om        garnnummer</translation>
    </message>
    <message>
        <source>    Yarn Information</source>
        <translation>    Garninformasjon</translation>
    </message>
    <message>
        <source>  Supplier Information</source>
        <translation>  Leverandørinformasjon</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>Åpne fil</translation>
    </message>
    <message>
        <source>Show Weft</source>
        <translation>Vis innslag</translation>
    </message>
    <message>
        <source>Show Warp</source>
        <translation>Vis renning</translation>
    </message>
    <message>
        <source> List Of Materials</source>
        <translation> Materialliste</translation>
    </message>
    <message>
        <source>Plan From Finished Size</source>
        <translation>Planlegg fra ferdig mål</translation>
    </message>
    <message>
        <source>Show Weft Yarns</source>
        <translation>Vis innslagsgarn</translation>
    </message>
    <message>
        <source>Show Warp Yarns</source>
        <translation>Vis renningsgarn</translation>
    </message>
</context>
<context>
    <name>carvolin::MaterialBillPage</name>
    <message>
        <source>Bill Of Material Form - Make Selection To Proceed</source>
        <translation>Materialliste – velg for å gå videre</translation>
    </message>
    <message>
        <source>List Of Materials</source>
        <translation>Materialliste</translation>
    </message>
    <message>
        <source>Yards Woven:</source>
        <translation>Vevde yards:</translation>
    </message>
    <message>
        <source>Reed Width:</source>
        <translation>Skjebredde:</translation>
    </message>
    <message>
        <source>Weft Shots / Inch:</source>
        <translation>Innslag / tomme:</translation>
    </message>
    <message>
        <source>Warp Waste:</source>
        <translation>Renningsspill:</translation>
    </message>
    <message>
        <source>Weft Pattern Repeat:</source>
        <translation>Innslagsrapport:</translation>
    </message>
    <message>
        <source>Warp To Wind - Yards:</source>
        <translation>Lengde å renne, yards:</translation>
    </message>
    <message>
        <source>Total Ends:</source>
        <translation>Antall tråder:</translation>
    </message>
    <message>
        <source>Sett - Ends Per Inch:</source>
        <translation>Tetthet – tråder/tomme:</translation>
    </message>
    <message>
        <source>Calculate New Woven Length</source>
        <translation>Beregn ny vevd lengde</translation>
    </message>
    <message>
        <source>Print Specifications</source>
        <translation>Skriv ut vevoppskriften</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Lagre som PDF</translation>
    </message>
    <message>
        <source>Export Materials…</source>
        <translation>Eksporter materiallisten…</translation>
    </message>
    <message>
        <source>Project Record…</source>
        <translation>Prosjektlogg…</translation>
    </message>
    <message>
        <source>Yarn To Buy</source>
        <translation>Garn å kjøpe</translation>
    </message>
    <message>
        <source>Total To Buy</source>
        <translation>Totalt å kjøpe</translation>
    </message>
    <message>
        <source>Shopping List…</source>
        <translation>Handleliste…</translation>
    </message>
    <message>
        <source>Take From Stash</source>
        <translation>Ta fra lager</translation>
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
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Added to what each yarn needs before the yarn to buy is rounded up to whole put-ups</source>
        <translation>Legges til det hvert garn trenger før garnet som skal kjøpes, rundes opp til hele forpakninger</translation>
    </message>
    <message>
        <source>Other Pages</source>
        <translation>Andre sider</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Innslag</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Renning</translation>
    </message>
    <message>
        <source> Main</source>
        <translation> Hovedmeny</translation>
    </message>
    <message>
        <source>Print Specifications (Alt+P, %1)</source>
        <translation>Skriv ut vevoppskriften (Alt+P, %1)</translation>
    </message>
    <message>
        <source>%1 Woven:</source>
        <translation>Vevde %1:</translation>
    </message>
    <message>
        <source>Reed Width - cm:</source>
        <translation>Skjebredde – cm:</translation>
    </message>
    <message>
        <source>Weft Shots / cm:</source>
        <translation>Innslag / cm:</translation>
    </message>
    <message>
        <source>Warp Waste - cm:</source>
        <translation>Renningsspill – cm:</translation>
    </message>
    <message>
        <source>Warp To Wind - %1:</source>
        <translation>Lengde å renne, %1:</translation>
    </message>
    <message>
        <source>Sett - Ends Per cm:</source>
        <translation>Tetthet – tråder/cm:</translation>
    </message>
    <message>
        <source>Specification Sheet</source>
        <translation>Vevoppskrift</translation>
    </message>
    <message>
        <source>Save Specifications As PDF</source>
        <translation>Lagre vevoppskriften som PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>%1 Already Exists.<byte value="xd"/>
Do You Want To Replace It ?</source>
        <translation>%1 finnes allerede.<byte value="xd"/>
Vil du erstatte den?</translation>
    </message>
</context>
<context>
    <name>carvolin::NavigatorBar</name>
    <message>
        <source>First</source>
        <translation>Første</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Forrige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Neste</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Siste</translation>
    </message>
</context>
<context>
    <name>carvolin::Page</name>
    <message>
        <source>Check The Figure</source>
        <translation>Kontroller tallet</translation>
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
        <translation>Antall stykker:</translation>
    </message>
    <message>
        <source>Finished Length Of One Piece - Inches:</source>
        <translation>Ferdig lengde for ett stykke – tommer:</translation>
    </message>
    <message>
        <source>Finished Length Of One Piece - Centimetres:</source>
        <translation>Ferdig lengde for ett stykke – centimeter:</translation>
    </message>
    <message>
        <source>Finished Width - Inches:</source>
        <translation>Ferdig bredde – tommer:</translation>
    </message>
    <message>
        <source>Finished Width - Centimetres:</source>
        <translation>Ferdig bredde – centimeter:</translation>
    </message>
    <message>
        <source>Hem Or Fringe Allowance - Inches:</source>
        <translation>Tillegg til fald eller frynser – tommer:</translation>
    </message>
    <message>
        <source>Hem Or Fringe Allowance - Centimetres:</source>
        <translation>Tillegg til fald eller frynser – centimeter:</translation>
    </message>
    <message>
        <source>Extra Length For Sampling - Inches:</source>
        <translation>Ekstra lengde til prøveveving – tommer:</translation>
    </message>
    <message>
        <source>Extra Length For Sampling - Centimetres:</source>
        <translation>Ekstra lengde til prøveveving – centimeter:</translation>
    </message>
    <message>
        <source>Loom Waste - Inches:</source>
        <translation>Spill – tommer:</translation>
    </message>
    <message>
        <source>Loom Waste - Centimetres:</source>
        <translation>Spill – centimeter:</translation>
    </message>
    <message>
        <source>Ends Per Inch (Sett):</source>
        <translation>Tråder per tomme (tetthet):</translation>
    </message>
    <message>
        <source>Ends Per Centimetre (Sett):</source>
        <translation>Tråder per centimeter (tetthet):</translation>
    </message>
    <message>
        <source>Picks Per Inch:</source>
        <translation>Innslag per tomme:</translation>
    </message>
    <message>
        <source>Picks Per Centimetre:</source>
        <translation>Innslag per centimeter:</translation>
    </message>
    <message>
        <source>Take-Up In Length - Percent:</source>
        <translation>Innveving i lengden – prosent:</translation>
    </message>
    <message>
        <source>Shrinkage In Length - Percent:</source>
        <translation>Krymping i lengden – prosent:</translation>
    </message>
    <message>
        <source>Draw-In In Width - Percent:</source>
        <translation>Innsnevring i bredden – prosent:</translation>
    </message>
    <message>
        <source>Shrinkage In Width - Percent:</source>
        <translation>Krymping i bredden – prosent:</translation>
    </message>
    <message>
        <source>Ends In One Warp Pattern Repeat:</source>
        <translation>Tråder i en renningsrapport:</translation>
    </message>
    <message>
        <source>Take-Up:</source>
        <translation>Innveving:</translation>
    </message>
    <message>
        <source>Shrinkage In Length:</source>
        <translation>Krymping i lengden:</translation>
    </message>
    <message>
        <source>Draw-In:</source>
        <translation>Innsnevring:</translation>
    </message>
    <message>
        <source>Shrinkage In Width:</source>
        <translation>Krymping i bredden:</translation>
    </message>
    <message>
        <source>Plan From Finished Size</source>
        <translation>Planlegg fra ferdig mål</translation>
    </message>
    <message>
        <source>The size of one finished piece; blank allowances and percentages count as 0</source>
        <translation>Målet på ett ferdig stykke; tomme tillegg og prosenter regnes som 0</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Enheter:</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Enheter</translation>
    </message>
    <message>
        <source>Inches And Yards</source>
        <translation>Tommer og yards</translation>
    </message>
    <message>
        <source>Centimetres And Metres</source>
        <translation>Centimeter og meter</translation>
    </message>
    <message>
        <source>Plan Figures</source>
        <translation>Planlagte tall</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Beregn</translation>
    </message>
    <message>
        <source>Use These Figures</source>
        <translation>Bruk disse tallene</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hovedmeny</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Hovedmeny – velg for å gå videre</translation>
    </message>
    <message>
        <source>Your Own Figures, From Finished Projects Like This Cloth</source>
        <translation>Dine egne tall, fra ferdige prosjekter som ligner dette stoffet</translation>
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
        <translation>Hovedrenningsgarn:</translation>
    </message>
    <message>
        <source>Main Warp Yarn</source>
        <translation>Hovedrenningsgarn</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Bruk</translation>
    </message>
    <message>
        <source>Any Yarn</source>
        <translation>Alle garn</translation>
    </message>
    <message>
        <source>Not yet: no two finished projects like this one measured it</source>
        <translation>Ikke ennå: ingen to ferdige prosjekter som ligner dette, har målt det</translation>
    </message>
    <message>
        <source>Use %1</source>
        <extracomment>the name a screen reader gives the button: &quot;Use&quot; and the figure it puts in the box</extracomment>
        <translation>Bruk %1</translation>
    </message>
    <message>
        <source>Using These Figures Starts A New Fabric, Which Clears The Weft And Warp Yarns Of The Design On Hand.
Do You Want To Start A New Fabric?</source>
        <translation>Når du bruker disse tallene, begynner du på et nytt stoff, og innslags- og renningsgarnet i designet som er åpent, fjernes.
Vil du begynne på et nytt stoff?</translation>
    </message>
    <message>
        <source>Start A New Fabric?</source>
        <translation>Begynne på et nytt stoff?</translation>
    </message>
</context>
<context>
    <name>carvolin::ProjectRecordWindow</name>
    <message>
        <source>Planned</source>
        <translation>Planlagt</translation>
    </message>
    <message>
        <source>Planned:</source>
        <translation>Planlagt:</translation>
    </message>
    <message>
        <source>Warped</source>
        <translation>Satt opp</translation>
    </message>
    <message>
        <source>Warped:</source>
        <translation>Satt opp:</translation>
    </message>
    <message>
        <source>Off The Loom</source>
        <translation>Skåret ned</translation>
    </message>
    <message>
        <source>Off The Loom:</source>
        <translation>Skåret ned:</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Ferdig</translation>
    </message>
    <message>
        <source>Finished:</source>
        <translation>Ferdig:</translation>
    </message>
    <message>
        <source>Project Record - %1</source>
        <translation>Prosjektlogg – %1</translation>
    </message>
    <message>
        <source>The Cloth</source>
        <translation>Stoffet</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Navn:</translation>
    </message>
    <message>
        <source>&amp;Weave:</source>
        <translation>&amp;Binding:</translation>
    </message>
    <message>
        <source>yyyy-mm-dd</source>
        <extracomment>how a date is typed in the box: year, month, day in digits</extracomment>
        <translation>åååå-mm-dd</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>Today: %1</source>
        <extracomment>the name a screen reader gives the Today button beside a date box</extracomment>
        <translation>I dag: %1</translation>
    </message>
    <message>
        <source>The Plan</source>
        <translation>Planen</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Målt</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>a measurement box&apos;s label: its caption and a colon</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>What Really Happened</source>
        <translation>Hvordan det ble</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Tap</translation>
    </message>
    <message>
        <source>Real</source>
        <translation>Faktisk</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Forskjell</translation>
    </message>
    <message>
        <source>Yarns - %1</source>
        <translation>Garn – %1</translation>
    </message>
    <message>
        <source>Yarns</source>
        <translation>Garn</translation>
    </message>
    <message>
        <source>Yarn</source>
        <translation>Garn</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Brukt i</translation>
    </message>
    <message>
        <source>Bill Asked</source>
        <translation>Materialliste</translation>
    </message>
    <message>
        <source>Set Aside</source>
        <translation>Satt av</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Igjen</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Brukt</translation>
    </message>
    <message>
        <source>Used - Asked</source>
        <translation>Brukt – liste</translation>
    </message>
    <message>
        <source>Type what you set aside for the cloth (the bill&apos;s figure when blank) and what was left after weaving</source>
        <translation>Skriv inn det du satte av til stoffet (materiallistens tall når boksen er tom) og det som var igjen etter vevingen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notater</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Double-click a photo (or press Enter) to see it full size</source>
        <translation>Dobbeltklikk et bilde (eller trykk Enter) for å se det i full størrelse</translation>
    </message>
    <message>
        <source>&amp;Add Photo…</source>
        <translation>Legg til b&amp;ilde…</translation>
    </message>
    <message>
        <source>Remove Photo</source>
        <translation>Fjern bilde</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Lagre</translation>
    </message>
    <message>
        <source>&amp;Print Project Sheet…</source>
        <translation>&amp;Skriv ut prosjektark…</translation>
    </message>
    <message>
        <source>Save Sheet As P&amp;DF…</source>
        <translation>Lagre arket som P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Lu&amp;kk</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Renning</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Innslag</translation>
    </message>
    <message>
        <source>Please Give The Project A Name</source>
        <translation>Gi prosjektet et navn</translation>
    </message>
    <message>
        <source>The Date %1 Must Be Written Like 2027-01-31 - &quot;%2&quot; Was Not Stored</source>
        <translation>Datoen %1 må skrives som 2027-01-31 – «%2» ble ikke lagret</translation>
    </message>
    <message>
        <source>The Project Record Could Not Be Saved In The Yarn Bank (%1) - Your Figures Are Still In The Window</source>
        <translation>Prosjektloggen kunne ikke lagres i garnbanken (%1) – tallene dine står fortsatt i vinduet</translation>
    </message>
    <message>
        <source>The Photos Of This Project Cannot Be Read (%1)</source>
        <translation>Bildene til dette prosjektet kan ikke leses (%1)</translation>
    </message>
    <message>
        <source>Photo %1</source>
        <translation>Bilde %1</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 piksler</translation>
    </message>
    <message>
        <source>Add A Photo Of The Cloth</source>
        <translation>Legg til et bilde av stoffet</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png)</source>
        <translation>Bilder (*.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>The File %1 Cannot Be Read (%2), So No Photo Was Added</source>
        <translation>Filen %1 kan ikke leses (%2), så ikke noe bilde ble lagt til</translation>
    </message>
    <message>
        <source>The Photo Could Not Be Kept In The Yarn Bank (%1)</source>
        <translation>Bildet kunne ikke lagres i garnbanken (%1)</translation>
    </message>
    <message>
        <source>Remove Photo %1 From This Project?</source>
        <translation>Fjerne bilde %1 fra dette prosjektet?</translation>
    </message>
    <message>
        <source>The Photo Could Not Be Removed (%1)</source>
        <translation>Bildet kunne ikke fjernes (%1)</translation>
    </message>
    <message>
        <source>%1 - Photo %2</source>
        <translation>%1 – bilde %2</translation>
    </message>
    <message>
        <source>Project Sheet</source>
        <translation>Prosjektark</translation>
    </message>
    <message>
        <source>Save Project Sheet As PDF</source>
        <translation>Lagre prosjektarket som PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>Please Save The Design First: Its Project Record Is Kept With The Design&apos;s File</source>
        <translation>Lagre designet først: prosjektloggen hører til designets fil</translation>
    </message>
    <message>
        <source>Project Records Are Kept In The Yarn Bank, Which Is Not Open - Please Choose Yarn Bank Location In The File Menu</source>
        <translation>Prosjektloggene ligger i garnbanken, som ikke er åpen – velg Garnbankens plassering i Fil-menyen</translation>
    </message>
    <message>
        <source>The Project Records Cannot Be Read From The Yarn Bank (%1)</source>
        <translation>Prosjektloggene kan ikke leses fra garnbanken (%1)</translation>
    </message>
</context>
<context>
    <name>carvolin::ProjectsWindow</name>
    <message>
        <source>Projects</source>
        <translation>Prosjekter</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Søk:</translation>
    </message>
    <message>
        <source>Words of a name, a stage, a weave, a yarn or the notes</source>
        <translation>Ord fra et navn, en fase, en binding, et garn eller notatene</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Bilde</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Planlagt</translation>
    </message>
    <message>
        <source>Warped</source>
        <translation>Satt opp</translation>
    </message>
    <message>
        <source>Off The Loom</source>
        <translation>Skåret ned</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Ferdig</translation>
    </message>
    <message>
        <source>Main Yarns</source>
        <translation>Hovedgarn</translation>
    </message>
    <message>
        <source>&amp;Open Record</source>
        <translation>&amp;Åpne logg</translation>
    </message>
    <message>
        <source>Open &amp;Design</source>
        <translation>Åpne &amp;design</translation>
    </message>
    <message>
        <source>D&amp;elete…</source>
        <translation>Sl&amp;ett…</translation>
    </message>
    <message>
        <source>&amp;Undo Delete</source>
        <translation>&amp;Angre sletting</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>The Project Records Cannot Be Read From The Yarn Bank (%1)</source>
        <translation>Prosjektloggene kan ikke leses fra garnbanken (%1)</translation>
    </message>
    <message>
        <source>The first photo of %1</source>
        <translation>Det første bildet av %1</translation>
    </message>
    <message>
        <source>The Design Of %1 Can No Longer Be Found:
%2
Use Read File To Look For It Elsewhere.</source>
        <translation>Designet til %1 finnes ikke lenger:
%2
Bruk Åpne fil for å lete etter det et annet sted.</translation>
    </message>
    <message>
        <source>Delete The Project Record %1 With Its Measurements, Notes And Photos?
Undo Delete Puts It Back Until This Window Is Closed.</source>
        <translation>Slette prosjektloggen %1 med målinger, notater og bilder?
Angre sletting legger den tilbake til dette vinduet lukkes.</translation>
    </message>
    <message>
        <source>Delete Project?</source>
        <translation>Slette prosjektet?</translation>
    </message>
    <message>
        <source>The Project Could Not Be Deleted (%1)</source>
        <translation>Prosjektet kunne ikke slettes (%1)</translation>
    </message>
    <message>
        <source>The Project Could Not Be Put Back (%1)</source>
        <translation>Prosjektet kunne ikke legges tilbake (%1)</translation>
    </message>
    <message>
        <source>Project Records Are Kept In The Yarn Bank, Which Is Not Open - Please Choose Yarn Bank Location In The File Menu</source>
        <translation>Prosjektloggene ligger i garnbanken, som ikke er åpen – velg Garnbankens plassering i Fil-menyen</translation>
    </message>
    <message>
        <source>Pro&amp;ject Record…</source>
        <translation>Pros&amp;jektlogg…</translation>
    </message>
    <message>
        <source>Pr&amp;ojects…</source>
        <translation>Pr&amp;osjekter…</translation>
    </message>
</context>
<context>
    <name>carvolin::RecordNavigator</name>
    <message>
        <source>No yarn database has been chosen.</source>
        <translation>Ingen garndatabase er valgt.</translation>
    </message>
    <message>
        <source>Yarn Description</source>
        <translation>Garnbeskrivelse</translation>
    </message>
    <message>
        <source>Yield</source>
        <translation>Løpelengde</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kostnad</translation>
    </message>
    <message>
        <source>Fiber Contents</source>
        <translation>Fiberinnhold</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Leverandør</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notater</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farge</translation>
    </message>
    <message>
        <source>SupplierName</source>
        <translation>Leverandørnavn</translation>
    </message>
    <message>
        <source>ContactName</source>
        <translation>Kontaktperson</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Poststed</translation>
    </message>
    <message>
        <source>StateOrProvince</source>
        <translation>Fylke/delstat</translation>
    </message>
    <message>
        <source>PostalCode</source>
        <translation>Postnummer</translation>
    </message>
    <message>
        <source>PhoneNumber</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>FaxNumber</source>
        <translation>Faksnummer</translation>
    </message>
    <message>
        <source>EmailAddress</source>
        <translation>E-postadresse</translation>
    </message>
    <message>
        <source>Web URL  www</source>
        <translation>Nettadresse  www</translation>
    </message>
    <message>
        <source>The yarn database is not open, so no yarn can be added.</source>
        <translation>Garndatabasen er ikke åpen, så ikke noe garn kan legges til.</translation>
    </message>
    <message>
        <source>The yarn database is not open, so no supplier can be added.</source>
        <translation>Garndatabasen er ikke åpen, så ingen leverandør kan legges til.</translation>
    </message>
    <message>
        <source>The %1 is too long: at most %2 characters fit, and it has %3.</source>
        <translation>Feltet %1 er for langt: høyst %2 tegn får plass, og det har %3.</translation>
    </message>
    <message>
        <source>The yield (yards per pound) must be a number, such as 3360; &quot;%1&quot; is not a number.</source>
        <translation>Løpelengden (yards per pund) må være et tall, som 3360; «%1» er ikke et tall.</translation>
    </message>
    <message>
        <source>The yield (yards per pound) %1 is too big; it can be at most %2.</source>
        <translation>Løpelengden (yards per pund) %1 er for stor; den kan være høyst %2.</translation>
    </message>
    <message>
        <source>The cost per pound %1 is too big to keep.</source>
        <translation>Prisen per pund %1 er for stor til å lagres.</translation>
    </message>
    <message>
        <source>The cost per pound must be an amount of money, such as 18.50; &quot;%1&quot; is not a number.</source>
        <translation>Prisen per pund må være et pengebeløp, som 18,50; «%1» er ikke et tall.</translation>
    </message>
    <message>
        <source>The Yield - Yards/Pound Box Is Empty.
Every Figure Of A Yarn Needs Its Yield: Type The Yards Per Pound (Such As 3360), Or Double-Click The Box To Work It Out With The Converter, Then Save Again.</source>
        <translation>Boksen Løpelengde – yards/pund er tom.
Alle tallene for et garn trenger løpelengden: skriv inn yards per pund (som 3360), eller dobbeltklikk boksen for å regne den ut med omregningen av garnnummer, og lagre så igjen.</translation>
    </message>
    <message>
        <source>The yarn bank is full: yarn numbers cannot go past %1, so the yarn has not been saved.</source>
        <translation>Garnbanken er full: garnnumrene kan ikke gå forbi %1, så garnet er ikke lagret.</translation>
    </message>
    <message>
        <source>Press Save/Update Again To Store Yours Over Theirs, Or Cancel To Keep Theirs.</source>
        <translation>Trykk Lagre/oppdater igjen for å lagre dine verdier over deres, eller Avbryt for å beholde deres.</translation>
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
        <translation>Noen andre har endret dette garnet siden du leste det, så ingenting ble slettet.

Deres verdier nå:
%1

Det du skrev, står fortsatt på skjermen. %2</translation>
    </message>
    <message>
        <source>Someone Else Changed This Yarn Since You Read It, So Nothing Was Saved.

Their Values Now:
%1

What You Typed Is Still On Screen. %2</source>
        <translation>Noen andre har endret dette garnet siden du leste det, så ingenting ble lagret.

Deres verdier nå:
%1

Det du skrev, står fortsatt på skjermen. %2</translation>
    </message>
    <message>
        <source>Someone Else Changed This Supplier Since You Read It, So Nothing Was Deleted.

Their Values Now:
%1

What You Typed Is Still On Screen. %2</source>
        <translation>Noen andre har endret denne leverandøren siden du leste den, så ingenting ble slettet.

Deres verdier nå:
%1

Det du skrev, står fortsatt på skjermen. %2</translation>
    </message>
    <message>
        <source>Someone Else Changed This Supplier Since You Read It, So Nothing Was Saved.

Their Values Now:
%1

What You Typed Is Still On Screen. %2</source>
        <translation>Noen andre har endret denne leverandøren siden du leste den, så ingenting ble lagret.

Deres verdier nå:
%1

Det du skrev, står fortsatt på skjermen. %2</translation>
    </message>
    <message>
        <source>Someone Else Deleted This Yarn From The Yarn Bank, So Nothing Was Saved.

What You Typed Is Still On Screen: Press Save/Update To Store It As A New Yarn, Or Cancel To Let It Go.</source>
        <translation>Noen andre har slettet dette garnet fra garnbanken, så ingenting ble lagret.

Det du skrev, står fortsatt på skjermen: trykk Lagre/oppdater for å lagre det som et nytt garn, eller Avbryt for å forkaste det.</translation>
    </message>
    <message>
        <source>Someone Else Deleted This Supplier From The Yarn Bank, So Nothing Was Saved.

What You Typed Is Still On Screen: Press Save/Update To Store It As A New Supplier, Or Cancel To Let It Go.</source>
        <translation>Noen andre har slettet denne leverandøren fra garnbanken, så ingenting ble lagret.

Det du skrev, står fortsatt på skjermen: trykk Lagre/oppdater for å lagre det som en ny leverandør, eller Avbryt for å forkaste det.</translation>
    </message>
    <message>
        <source>The Yarn Was Not Saved</source>
        <translation>garnet ble ikke lagret</translation>
    </message>
    <message>
        <source>The Supplier Was Not Saved</source>
        <translation>leverandøren ble ikke lagret</translation>
    </message>
    <message>
        <source>The Yarn Could Not Be Saved.</source>
        <translation>Garnet kunne ikke lagres.</translation>
    </message>
    <message>
        <source>The Supplier Could Not Be Saved.</source>
        <translation>Leverandøren kunne ikke lagres.</translation>
    </message>
    <message>
        <source>The yarn database is not open, so the yarn cannot be saved.</source>
        <translation>Garndatabasen er ikke åpen, så garnet kan ikke lagres.</translation>
    </message>
    <message>
        <source>The yarn database is not open, so the supplier cannot be saved.</source>
        <translation>Garndatabasen er ikke åpen, så leverandøren kan ikke lagres.</translation>
    </message>
    <message>
        <source>The Yarn Was Not Deleted</source>
        <translation>garnet ble ikke slettet</translation>
    </message>
    <message>
        <source>The Supplier Was Not Deleted</source>
        <translation>leverandøren ble ikke slettet</translation>
    </message>
    <message>
        <source>The Yarn Could Not Be Deleted.</source>
        <translation>Garnet kunne ikke slettes.</translation>
    </message>
    <message>
        <source>The Supplier Could Not Be Deleted.</source>
        <translation>Leverandøren kunne ikke slettes.</translation>
    </message>
    <message>
        <source>Someone Else Had Already Deleted This Yarn From The Yarn Bank.</source>
        <translation>Noen andre hadde allerede slettet dette garnet fra garnbanken.</translation>
    </message>
    <message>
        <source>Someone Else Had Already Deleted This Supplier From The Yarn Bank.</source>
        <translation>Noen andre hadde allerede slettet denne leverandøren fra garnbanken.</translation>
    </message>
    <message>
        <source>Press Delete Again To Delete It As It Is Now.</source>
        <translation>Trykk Slett igjen for å slette det slik det er nå.</translation>
    </message>
</context>
<context>
    <name>carvolin::RecordPage</name>
    <message>
        <source>Add New</source>
        <translation>Legg til ny</translation>
    </message>
    <message>
        <source>Save/UpDate</source>
        <translation>Lagre/oppdater</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hovedmeny</translation>
    </message>
    <message>
        <source>Add New Yarn</source>
        <translation>Legg til nytt garn</translation>
    </message>
    <message>
        <source>Save/Update</source>
        <translation>Lagre/oppdater</translation>
    </message>
    <message>
        <source>Edit Yarn</source>
        <translation>Rediger garn</translation>
    </message>
</context>
<context>
    <name>carvolin::StashWindow</name>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Skriv ut…</translation>
    </message>
    <message>
        <source>Save As P&amp;DF…</source>
        <translation>Lagre som P&amp;DF…</translation>
    </message>
    <message>
        <source>E&amp;xport CSV…</source>
        <translation>E&amp;ksporter CSV…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>Save %1 As PDF</source>
        <translation>Lagre %1 som PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>Eksporter %1</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-filer (*.csv)</translation>
    </message>
    <message>
        <source>The %1</source>
        <extracomment>the list&apos;s file in a message, as &quot;The Shopping List Could Not Be Written To...&quot;</extracomment>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>carvolin::SupplierPage</name>
    <message>
        <source>Save Changes To This Supplier?
%1</source>
        <translation>Lagre endringene av denne leverandøren?
%1</translation>
    </message>
    <message>
        <source>Delete This Supplier?
%1</source>
        <translation>Slette denne leverandøren?
%1</translation>
    </message>
    <message>
        <source>Supplier Information</source>
        <translation>Leverandørinformasjon</translation>
    </message>
    <message>
        <source>Suppliers</source>
        <translation>Leverandører</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Leverandør</translation>
    </message>
    <message>
        <source>Supplier:</source>
        <translation>Leverandør:</translation>
    </message>
    <message>
        <source>Contact:</source>
        <translation>Kontaktperson:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Poststed:</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>of an address: the state or province</extracomment>
        <translation>Fylke/delstat:</translation>
    </message>
    <message>
        <source>Zip Code:</source>
        <translation>Postnummer:</translation>
    </message>
    <message>
        <source>Phone Number:</source>
        <translation>Telefonnummer:</translation>
    </message>
    <message>
        <source>Fax Number:</source>
        <translation>Faksnummer:</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>E-post:</translation>
    </message>
    <message>
        <source>Web Site http://www.</source>
        <translation>Nettsted http://www.</translation>
    </message>
    <message>
        <source>Supplier number</source>
        <translation>Leverandørnummer</translation>
    </message>
    <message>
        <source>New Supplier</source>
        <translation>Ny leverandør</translation>
    </message>
    <message>
        <source>Supplier %1 of %2</source>
        <translation>Leverandør %1 av %2</translation>
    </message>
    <message>
        <source>No Supplier Shown</source>
        <translation>Ingen leverandør vises</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Hovedmeny – velg for å gå videre</translation>
    </message>
</context>
<context>
    <name>carvolin::WarpPage</name>
    <message>
        <source>Warp Form - Make Selection To Proceed</source>
        <translation>Renning – velg for å gå videre</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Renning</translation>
    </message>
    <message>
        <source>Warp yarns</source>
        <translation>Renningsgarn</translation>
    </message>
    <message>
        <source>YID</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Warp Pattern Repeat:</source>
        <translation>Renningsrapport:</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>Rest:</translation>
    </message>
    <message>
        <source>Warp Ends:</source>
        <translation>Renningstråder:</translation>
    </message>
    <message>
        <source>Select Yarn</source>
        <translation>Velg garn</translation>
    </message>
    <message>
        <source> Number Of      Warp Ends</source>
        <translation> Antall      renningstråder</translation>
    </message>
    <message>
        <source>X</source>
        <extracomment>the multiplication sign between the ends and the number of repeats</extracomment>
        <translation>X</translation>
    </message>
    <message>
        <source>Number Of Repeats:</source>
        <translation>Antall rapporter:</translation>
    </message>
    <message>
        <source>Extra Ends</source>
        <translation>Ekstratråder</translation>
    </message>
    <message>
        <source>Add Yarn</source>
        <translation>Legg til garn</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Innslag</translation>
    </message>
    <message>
        <source> Main</source>
        <translation> Hovedmeny</translation>
    </message>
    <message>
        <source>Save Fabric Construction</source>
        <translation>Lagre stoffets oppbygging</translation>
    </message>
    <message>
        <source> List Of Materials</source>
        <translation> Materialliste</translation>
    </message>
    <message>
        <source>Fabric Preview</source>
        <translation>Forhåndsvisning av stoffet</translation>
    </message>
    <message>
        <source>Warp To Wind - Yards:</source>
        <translation>Lengde å renne, yards:</translation>
    </message>
    <message>
        <source>Total Ends:</source>
        <translation>Antall tråder:</translation>
    </message>
    <message>
        <source>Sett - Ends Per Inch:</source>
        <translation>Tetthet – tråder/tomme:</translation>
    </message>
    <message>
        <source>Enter Weft Information</source>
        <translation>Angi innslaget</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Hovedmeny – velg for å gå videre</translation>
    </message>
    <message>
        <source>Warp To Wind - %1:</source>
        <translation>Lengde å renne, %1:</translation>
    </message>
    <message>
        <source>Sett - Ends Per cm:</source>
        <translation>Tetthet – tråder/cm:</translation>
    </message>
</context>
<context>
    <name>carvolin::WeftPage</name>
    <message>
        <source>Enter Weft Information</source>
        <translation>Angi innslaget</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Innslag</translation>
    </message>
    <message>
        <source>Weft yarns</source>
        <translation>Innslagsgarn</translation>
    </message>
    <message>
        <source>Reed Width:</source>
        <translation>Skjebredde:</translation>
    </message>
    <message>
        <source>Weft Repeat:</source>
        <translation>Innslagsrapport:</translation>
    </message>
    <message>
        <source>Shots/inch:</source>
        <translation>Innslag/tomme:</translation>
    </message>
    <message>
        <source>Change Reed Width</source>
        <translation>Endre skjebredde</translation>
    </message>
    <message>
        <source>Change Weft Repeat</source>
        <translation>Endre innslagsrapport</translation>
    </message>
    <message>
        <source>Change Weft Shots/Inch</source>
        <translation>Endre innslag/tomme</translation>
    </message>
    <message>
        <source>Select Yarn</source>
        <translation>Velg garn</translation>
    </message>
    <message>
        <source> Shots/Repeat</source>
        <translation> Innslag/rapport</translation>
    </message>
    <message>
        <source>Add Yarn</source>
        <translation>Legg til garn</translation>
    </message>
    <message>
        <source> List Of Materials</source>
        <translation> Materialliste</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Renning</translation>
    </message>
    <message>
        <source> Main</source>
        <translation> Hovedmeny</translation>
    </message>
    <message>
        <source>Fabric Preview</source>
        <translation>Forhåndsvisning av stoffet</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Hovedmeny – velg for å gå videre</translation>
    </message>
    <message>
        <source>Bill Of Material Form - Make Selection To Proceed</source>
        <translation>Materialliste – velg for å gå videre</translation>
    </message>
    <message>
        <source>Reed Width - cm:</source>
        <translation>Skjebredde – cm:</translation>
    </message>
    <message>
        <source>Shots/cm:</source>
        <translation>Innslag/cm:</translation>
    </message>
    <message>
        <source>Change Weft Shots/cm</source>
        <translation>Endre innslag/cm</translation>
    </message>
    <message>
        <source>Warp Form - Make Selection To Proceed</source>
        <translation>Renning – velg for å gå videre</translation>
    </message>
</context>
<context>
    <name>carvolin::YarnBankLocationDialog</name>
    <message>
        <source>Yarn Bank Location</source>
        <translation>Garnbankens plassering</translation>
    </message>
    <message>
        <source>Where do the yarns and suppliers live?</source>
        <translation>Hvor skal garnet og leverandørene ligge?</translation>
    </message>
    <message>
        <source>This &amp;computer</source>
        <translation>Denne &amp;datamaskinen</translation>
    </message>
    <message>
        <source>A &amp;shared server</source>
        <translation>En &amp;delt server</translation>
    </message>
    <message>
        <source>Shared server</source>
        <translation>Delt server</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Vert:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>Data&amp;base:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Brukernavn:</translation>
    </message>
    <message>
        <source>&amp;TLS:</source>
        <extracomment>the encryption of the connection to the server</extracomment>
        <translation>&amp;TLS:</translation>
    </message>
    <message>
        <source>The password comes from ~/.pgpass, or is asked for once.</source>
        <translation>Passordet hentes fra ~/.pgpass, eller du blir spurt om det én gang.</translation>
    </message>
    <message>
        <source>Test Co&amp;nnection</source>
        <translation>Test til&amp;koblingen</translation>
    </message>
    <message>
        <source>Copy This Computer&apos;s Yarn Bank To The Server</source>
        <translation>Kopier garnbanken på denne datamaskinen til serveren</translation>
    </message>
    <message>
        <source>&amp;Use This Yarn Bank</source>
        <translation>Br&amp;uk denne garnbanken</translation>
    </message>
    <message>
        <source>Please Fill In The Host Box With The Shared Server&apos;s Host.</source>
        <translation>Fyll ut vertsboksen med vertsnavnet til den delte serveren.</translation>
    </message>
    <message>
        <source>Please Fill In The Database Box With The Shared Server&apos;s Database.</source>
        <translation>Fyll ut databaseboksen med databasen på den delte serveren.</translation>
    </message>
    <message>
        <source>Please Fill In The User Name Box With The Shared Server&apos;s User Name.</source>
        <translation>Fyll ut brukernavnboksen med brukernavnet ditt på den delte serveren.</translation>
    </message>
    <message>
        <source>The Host, Database Or User Name Holds A Character A Server Address Cannot Carry; Please Check Them.</source>
        <translation>Vert, database eller brukernavn inneholder et tegn som en serveradresse ikke kan ha; kontroller dem.</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Test tilkoblingen</translation>
    </message>
    <message>
        <source>The Server Answered. The Database %1 Is Empty: The Yarn Bank&apos;s Tables Will Be Made When You Use It, And This Computer&apos;s Yarns Can Then Be Copied Into It.</source>
        <translation>Serveren svarte. Databasen %1 er tom: garnbankens tabeller lages når du tar den i bruk, og garnet på denne datamaskinen kan da kopieres inn.</translation>
    </message>
    <message>
        <source>The Server Answered. The Database %1 Holds A Yarn Bank Of %2 Yarns.</source>
        <translation>Serveren svarte. Databasen %1 har en garnbank med %2 garn.</translation>
    </message>
    <message>
        <source>The Server Answered. The Database %1 Holds A Yarn Bank.</source>
        <translation>Serveren svarte. Databasen %1 har en garnbank.</translation>
    </message>
    <message>
        <source>Copy Every Yarn And Supplier Of This Computer&apos;s Yarn Bank
%1
To The Database %2 On %3?</source>
        <translation>Kopiere alt garn og alle leverandører fra garnbanken på denne datamaskinen
%1
til databasen %2 på %3?</translation>
    </message>
    <message>
        <source>Copy Yarn Bank</source>
        <translation>Kopier garnbanken</translation>
    </message>
    <message>
        <source>The Project Records Could Not Be Copied (%1); They Are Still In This Computer&apos;s Yarn Bank.</source>
        <translation>Prosjektloggene kunne ikke kopieres (%1); de er fortsatt i garnbanken på denne datamaskinen.</translation>
    </message>
    <message>
        <source>%1 Project Records Were Copied With Their Photos.</source>
        <translation>%1 prosjektlogger ble kopiert med bildene sine.</translation>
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
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farge</translation>
    </message>
    <message>
        <source>Fiber Contents</source>
        <translation>Fiberinnhold</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>column heading: the yarn&apos;s count, such as 8/2</extracomment>
        <translation>Garnnummer</translation>
    </message>
    <message>
        <source>Yield - Yards/Pound</source>
        <translation>Løpelengde – yards/pund</translation>
    </message>
    <message>
        <source>Cost Per Pound</source>
        <translation>Pris per pund</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Leverandør</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notater</translation>
    </message>
    <message>
        <source>Press Enter To Store Yours Over Theirs, Or Esc To Keep Theirs.</source>
        <translation>Trykk Enter for å lagre dine verdier over deres, eller Esc for å beholde deres.</translation>
    </message>
    <message>
        <source>Someone Else Deleted This Yarn From The Yarn Bank, So Nothing Was Saved.</source>
        <translation>Noen andre har slettet dette garnet fra garnbanken, så ingenting ble lagret.</translation>
    </message>
    <message>
        <source>This Yarn Could Not Be Found In The Yarn Bank Table.</source>
        <translation>Dette garnet finnes ikke i garnbankens tabell.</translation>
    </message>
</context>
<context>
    <name>carvolin::YarnBankPage</name>
    <message>
        <source>Save Changes To This Yarn?
%1</source>
        <translation>Lagre endringene av dette garnet?
%1</translation>
    </message>
    <message>
        <source>Delete This Yarn?
%1</source>
        <translation>Slette dette garnet?
%1</translation>
    </message>
    <message>
        <source>Yarn Information</source>
        <translation>Garninformasjon</translation>
    </message>
    <message>
        <source>Yarn Bank</source>
        <translation>Garnbank</translation>
    </message>
    <message>
        <source>Yarn</source>
        <translation>Garn</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beskrivelse:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farge:</translation>
    </message>
    <message>
        <source>Colour swatch</source>
        <translation>Fargeprøve</translation>
    </message>
    <message>
        <source>Fiber Contents:</source>
        <translation>Fiberinnhold:</translation>
    </message>
    <message>
        <source>Yield - Yards/Pound:</source>
        <translation>Løpelengde – yards/pund:</translation>
    </message>
    <message>
        <source>Cost Per Pound:</source>
        <translation>Pris per pund:</translation>
    </message>
    <message>
        <source>Supplier:</source>
        <translation>Leverandør:</translation>
    </message>
    <message>
        <source>Select Supplier:</source>
        <translation>Velg leverandør:</translation>
    </message>
    <message>
        <source>Put-Up:</source>
        <translation>Forpakning:</translation>
    </message>
    <message>
        <source>like 250 g cone</source>
        <extracomment>&quot;250 g cone&quot; is typed as shown: the box takes the words cone, skein and tube</extracomment>
        <translation>som 250 g cone</translation>
    </message>
    <message>
        <source>How the yarn is sold: the weight of one cone, skein or tube with its unit, like 250 g cone, 1 lb skein or 8 oz tube</source>
        <extracomment>the examples 250 g cone, 1 lb skein and 8 oz tube are typed as shown: the box takes these words</extracomment>
        <translation>Slik garnet selges: vekten av én snelle, ett fedd eller én hylse med enheten, skrevet som 250 g cone, 1 lb skein eller 8 oz tube</translation>
    </message>
    <message>
        <source>Yarn Number:</source>
        <translation>Garnnummer:</translation>
    </message>
    <message>
        <source>New Yarn</source>
        <translation>Nytt garn</translation>
    </message>
    <message>
        <source>Yarn %1 of %2</source>
        <translation>Garn %1 av %2</translation>
    </message>
    <message>
        <source>No Yarn Shown</source>
        <translation>Ikke noe garn vises</translation>
    </message>
    <message>
        <source>Yarn Bank Table</source>
        <translation>Garnbankens tabell</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Hovedmeny – velg for å gå videre</translation>
    </message>
    <message>
        <source>Damaged File - Read Only: The Yarns That Could Be Read</source>
        <translation>Skadet fil – bare lesing: garnet som kunne leses</translation>
    </message>
    <message>
        <source>Yield - Metres/Kilogram:</source>
        <translation>Løpelengde – meter/kilo:</translation>
    </message>
    <message>
        <source>Cost Per Kilogram:</source>
        <translation>Pris per kilo:</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>a box&apos;s caption followed by the colon that ends every caption of the page</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>The yarn database is not open, so no yarn can be added.</source>
        <translation>Garndatabasen er ikke åpen, så ikke noe garn kan legges til.</translation>
    </message>
    <message>
        <source>Check The Figure</source>
        <translation>Kontroller tallet</translation>
    </message>
    <message>
        <source>The Yarn Was Saved But Its Colour Swatch Could Not Be Stored (%1) - Please Choose The Colour Again And Save</source>
        <translation>Garnet ble lagret, men fargeprøven kunne ikke lagres (%1) – velg fargen på nytt og lagre</translation>
    </message>
    <message>
        <source>No swatch chosen; %1 is guessed from the colour&apos;s name</source>
        <translation>Ingen fargeprøve valgt; %1 er gjettet ut fra navnet på fargen</translation>
    </message>
    <message>
        <source>Swatch %1</source>
        <translation>Fargeprøve %1</translation>
    </message>
    <message>
        <source>%1. Click, or press Enter or Space, to choose the yarn&apos;s colour (Alt+O).</source>
        <extracomment>%1 is what the swatch shows, a whole phrase such as &quot;Swatch #1f3a93&quot;</extracomment>
        <translation>%1. Klikk, eller trykk Enter eller mellomrom, for å velge garnets farge (Alt+O).</translation>
    </message>
    <message>
        <source>Counted %1</source>
        <translation>Telt %1</translation>
    </message>
    <message>
        <source>The Put-Up Could Not Be Stored (%1) - Please Type It Again</source>
        <translation>Forpakningen kunne ikke lagres (%1) – skriv den inn igjen</translation>
    </message>
    <message>
        <source>Please Add Or Choose A Yarn Before Choosing Its Colour</source>
        <translation>Legg til eller velg et garn før du velger fargen</translation>
    </message>
    <message>
        <source>Yarn Colour</source>
        <translation>Garnfarge</translation>
    </message>
    <message>
        <source>This yarn is no longer in the yarn bank.</source>
        <translation>Dette garnet er ikke lenger i garnbanken.</translation>
    </message>
</context>
<context>
    <name>carvolin::YarnBankTableWindow</name>
    <message>
        <source>Yarn Bank Table</source>
        <translation>Garnbankens tabell</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Søk:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Søk</translation>
    </message>
    <message>
        <source>Words of the yarn, such as navy cotton 5/2</source>
        <translation>Ord fra garnet, som marineblå bomull 5/2</translation>
    </message>
    <message>
        <source>Yarns</source>
        <translation>Garn</translation>
    </message>
    <message>
        <source>Check The Figure</source>
        <translation>Kontroller tallet</translation>
    </message>
    <message>
        <source>%1 yarns</source>
        <translation>%1 garn</translation>
    </message>
    <message>
        <source>%1 yarns so far</source>
        <translation>%1 garn så langt</translation>
    </message>
    <message>
        <source>%1 of %2 yarns found</source>
        <translation>%1 av %2 garn funnet</translation>
    </message>
    <message>
        <source>%1 of %2 yarns found so far</source>
        <translation>%1 av %2 garn funnet så langt</translation>
    </message>
    <message>
        <source>&amp;Sort By %1</source>
        <extracomment>%1 is a column heading of the yarn bank table</extracomment>
        <translation>&amp;Sorter etter %1</translation>
    </message>
    <message>
        <source>Sort By %1, &amp;Reversed</source>
        <extracomment>%1 is a column heading of the yarn bank table</extracomment>
        <translation>Sorter etter %1, &amp;omvendt</translation>
    </message>
    <message>
        <source>Save Changes To This Yarn?
%1</source>
        <translation>Lagre endringene av dette garnet?
%1</translation>
    </message>
</context>
<context>
    <name>carvolin::YarnListPage</name>
    <message>
        <source>Other Pages</source>
        <translation>Andre sider</translation>
    </message>
</context>
<context>
    <name>carvolin::YarnUnitsProxy</name>
    <message>
        <source>The yield (metres per kilogram) must be a number, such as 6773; &quot;%1&quot; is not a number.</source>
        <translation>Løpelengden (meter per kilo) må være et tall, som 6773; «%1» er ikke et tall.</translation>
    </message>
    <message>
        <source>The yield (metres per kilogram) %1 is too big; it can be at most %2.</source>
        <translation>Løpelengden (meter per kilo) %1 er for stor; den kan være høyst %2.</translation>
    </message>
    <message>
        <source>The cost per kilogram %1 is too big to keep.</source>
        <translation>Prisen per kilo %1 er for stor til å lagres.</translation>
    </message>
    <message>
        <source>The cost per kilogram must be an amount of money, such as 18.50; &quot;%1&quot; is not a number.</source>
        <translation>Prisen per kilo må være et pengebeløp, som 18,50; «%1» er ikke et tall.</translation>
    </message>
    <message>
        <source>The Yield - Metres/Kilogram Box Is Empty.
Every Figure Of A Yarn Needs Its Yield: Type The Metres Per Kilogram (Such As 6773), Or Double-Click The Box To Work It Out With The Converter, Then Save Again.</source>
        <translation>Boksen Løpelengde – meter/kilo er tom.
Alle tallene for et garn trenger løpelengden: skriv inn meter per kilo (som 6773), eller dobbeltklikk boksen for å regne den ut med omregningen av garnnummer, og lagre så igjen.</translation>
    </message>
    <message>
        <source>Yield - Metres/Kilogram</source>
        <translation>Løpelengde – meter/kilo</translation>
    </message>
    <message>
        <source>Cost Per Kilogram</source>
        <translation>Pris per kilo</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Use the shared yarn bank at a server, as postgresql://user@host:5432/database.</source>
        <translation>Bruk den delte garnbanken på en server, som postgresql://bruker@vert:5432/database.</translation>
    </message>
    <message>
        <source>address</source>
        <extracomment>the value the --yarn-bank option takes, in the command-line help</extracomment>
        <translation>adresse</translation>
    </message>
</context>
</TS>

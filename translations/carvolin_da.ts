<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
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
Planlægning af garnets vægt og pris for håndvævere.

Carvolin er fri software: du kan videregive og/eller ændre det på de vilkår, der står i GNU General Public License, version 3 eller (efter dit valg) enhver senere version (GPL-3.0-or-later). Det leveres uden nogen garanti. Den fulde licens står i filen LICENSE, som følger med programmet, og på https://www.gnu.org/licenses/gpl-3.0.html.

Bygget med:
Qt %2, GNU LGPL version 3 (LGPL-3.0-only)
SQLite, gennem Qt&apos;s SQL-driver, public domain
libcsv %3, GNU LGPL version 2.1 eller senere (LGPL-2.1-or-later)</translation>
    </message>
</context>
<context>
    <name>ClothPicture</name>
    <message>
        <source>(guessed from its name)</source>
        <translation>(gættet ud fra navnet)</translation>
    </message>
    <message>
        <source>(the draft&apos;s own colour)</source>
        <translation>(bindingstegningens egen farve)</translation>
    </message>
    <message>
        <source>(no colour known)</source>
        <translation>(ingen kendt farve)</translation>
    </message>
    <message>
        <source>There Are No Warp Or Weft Yarns Yet - Add Yarns On The Weft And Warp Pages To See The Cloth</source>
        <translation>Der er endnu intet trend- eller islætgarn - tilføj garn på siderne Islæt og Trend for at se stoffet</translation>
    </message>
    <message>
        <source>There Are No Warp Yarns Yet - Add Yarns On The Warp Page To See The Cloth</source>
        <translation>Der er endnu intet trendgarn - tilføj garn på siden Trend for at se stoffet</translation>
    </message>
    <message>
        <source>There Are No Weft Yarns Yet - Add Yarns On The Weft Page To See The Cloth</source>
        <translation>Der er endnu intet islætgarn - tilføj garn på siden Islæt for at se stoffet</translation>
    </message>
</context>
<context>
    <name>ClothThreads</name>
    <message>
        <source>Plain Weave</source>
        <translation>Lærred</translation>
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
        <translation>Bindingstegning %2 på %1 skafter</translation>
    </message>
</context>
<context>
    <name>Construction</name>
    <message>
        <source>Please Enter Warp Pattern Repeat</source>
        <translation>Indtast trendrapporten</translation>
    </message>
    <message>
        <source>Please Enter Length Of Warp</source>
        <translation>Indtast trendlængden</translation>
    </message>
    <message>
        <source>Please Enter Warp Waste</source>
        <translation>Indtast trendspildet</translation>
    </message>
    <message>
        <source>Please Enter Width of Yarn In Reed</source>
        <translation>Indtast bredden i kammen</translation>
    </message>
    <message>
        <source>Please Enter Weft Yarns / %1</source>
        <translation>Indtast islætskud / %1</translation>
    </message>
    <message>
        <source>Please Enter Pattern Repeat Of Weft</source>
        <translation>Indtast islætrapporten</translation>
    </message>
    <message>
        <source>Please Enter A Number Of Repeats Of Warp Pattern From -32768 To 32767</source>
        <translation>Indtast et antal trendrapporter fra -32768 til 32767</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Length Of Warp</source>
        <translation>Indtast en mindre trendlængde</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Warp Waste</source>
        <translation>Indtast et mindre trendspild</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Width of Yarn In Reed</source>
        <translation>Indtast en mindre bredde i kammen</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Number Of Weft Yarns / %1</source>
        <translation>Indtast et mindre antal islætskud / %1</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Pattern Repeat Of Weft</source>
        <translation>Indtast en mindre islætrapport</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Warp Pattern Repeat</source>
        <translation>Indtast en mindre trendrapport</translation>
    </message>
    <message>
        <source>Please Enter A Length Of Warp Other Than 0</source>
        <translation>Indtast en anden trendlængde end 0</translation>
    </message>
    <message>
        <source>Please Enter A Pattern Repeat Of Weft Other Than 0</source>
        <translation>Indtast en anden islætrapport end 0</translation>
    </message>
    <message>
        <source>Ends Per %1</source>
        <translation>tråde pr. %1</translation>
    </message>
    <message>
        <source>Picks Per %1</source>
        <translation>skud pr. %1</translation>
    </message>
    <message>
        <source>%1 In The Reed</source>
        <translation>%1 i kammen</translation>
    </message>
    <message>
        <source>%1 Of Warp</source>
        <translation>%1 trend</translation>
    </message>
    <message>
        <source>%1 %2: Is That Right?</source>
        <extracomment>%1 a figure, %2 what it measures (&quot;Picks Per Inch&quot;)</extracomment>
        <translation>%1 %2: er det rigtigt?</translation>
    </message>
</context>
<context>
    <name>CsvFormat</name>
    <message>
        <source>The CSV reader could not start.</source>
        <translation>CSV-læseren kunne ikke starte.</translation>
    </message>
    <message>
        <source>Line %1 Has A Quote Out Of Place. A Field With A Quote In It Must Be Wholly In Quotes, With Each Quote Inside Written Twice.</source>
        <translation>Linje %1 har et anførselstegn et forkert sted. Et felt med et anførselstegn skal stå helt i anførselstegn, og hvert anførselstegn inden i skal skrives to gange.</translation>
    </message>
    <message>
        <source>The Quote Opened On Line %1 Is Never Closed.</source>
        <translation>Anførselstegnet, der blev åbnet på linje %1, lukkes aldrig.</translation>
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
        <translation>&amp;Andet tegn…</translation>
    </message>
    <message>
        <source>The Sign Of Your Money, Up To 4 Characters (For Example zł, R$, NZ$):</source>
        <translation>Tegnet for dine penge, op til 4 tegn (for eksempel zł, R$, NZ$):</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; Is Too Long For A Currency Sign - Please Use Up To 4 Characters</source>
        <translation>&quot;%1&quot; er for langt til et valutategn - brug højst 4 tegn</translation>
    </message>
    <message>
        <source>&amp;As The System Sets It (%1)</source>
        <translation>&amp;Som systemet angiver (%1)</translation>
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
        <translation>Designet blev gemt, men planen, det blev lavet ud fra, kunne ikke skrives til %1 (%2).<byte value="xd"/>
Gem designet igen i en anden mappe.</translation>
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
        <translation>Løbelængde m/kg</translation>
    </message>
    <message>
        <source>Yield</source>
        <translation>Løbelængde</translation>
    </message>
    <message>
        <source>Yarn Description</source>
        <translation>Garnbeskrivelse</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farve</translation>
    </message>
    <message>
        <source>Shots/Repeat</source>
        <translation>Skud/rapport</translation>
    </message>
    <message>
        <source>YID</source>
        <extracomment>column heading: the yarn&apos;s number in the yarn bank</extracomment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Ends/Repeat</source>
        <translation>Tråde/rapport</translation>
    </message>
    <message>
        <source>Warp Ends</source>
        <translation>Trendtråde</translation>
    </message>
    <message>
        <source>Totals = </source>
        <translation>I alt = </translation>
    </message>
</context>
<context>
    <name>DesignStyle</name>
    <message>
        <source>No yarn in the list holds every word typed. Esc brings the whole list back.</source>
        <translation>Intet garn på listen indeholder alle de skrevne ord. Esc henter hele listen tilbage.</translation>
    </message>
</context>
<context>
    <name>DraftDesign</name>
    <message>
        <source>The Draft&apos;s Warp Has More Yarns Than The 30 A Design Can Hold</source>
        <translation>Bindingstegningens trend har flere garner end de 30, et design kan rumme</translation>
    </message>
    <message>
        <source>The Draft&apos;s Weft Has More Yarns Than The 30 A Design Can Hold</source>
        <translation>Bindingstegningens islæt har flere garner end de 30, et design kan rumme</translation>
    </message>
    <message>
        <source>The Draft&apos;s Warp Has More Ends Than A Design Can Hold (32767)</source>
        <translation>Bindingstegningens trend har flere trendtråde, end et design kan rumme (32767)</translation>
    </message>
    <message>
        <source>The Draft&apos;s Weft Repeat Has More Picks Than A Design Can Hold (32767)</source>
        <translation>Bindingstegningens islætrapport har flere skud, end et design kan rumme (32767)</translation>
    </message>
    <message>
        <source>Closing End</source>
        <translation>Afsluttende trendtråd</translation>
    </message>
    <message>
        <source>Extra Ends</source>
        <translation>Ekstra tråde</translation>
    </message>
</context>
<context>
    <name>DraftEditing</name>
    <message>
        <source>Choose The Ends To Work On First</source>
        <translation>Vælg først de trendtråde, der skal arbejdes med</translation>
    </message>
    <message>
        <source>Choose The Picks To Work On First</source>
        <translation>Vælg først de skud, der skal arbejdes med</translation>
    </message>
    <message>
        <source>A Draft Can Have At Most 100,000 Ends</source>
        <translation>En bindingstegning kan højst have 100.000 trendtråde</translation>
    </message>
    <message>
        <source>A Draft Can Have At Most 100,000 Picks</source>
        <translation>En bindingstegning kan højst have 100.000 skud</translation>
    </message>
    <message>
        <source>Put The Cursor Where The New Threads Go First</source>
        <translation>Sæt først markøren, hvor de nye tråde skal ind</translation>
    </message>
    <message>
        <source>Put The Cursor On The First Thread To Delete</source>
        <translation>Sæt markøren på den første tråd, der skal slettes</translation>
    </message>
    <message>
        <source>A Draft Keeps At Least One End</source>
        <translation>En bindingstegning beholder mindst én trendtråd</translation>
    </message>
    <message>
        <source>A Draft Keeps At Least One Pick</source>
        <translation>En bindingstegning beholder mindst ét skud</translation>
    </message>
    <message>
        <source>Repeat A Run At Least Once</source>
        <translation>Gentag et forløb mindst én gang</translation>
    </message>
    <message>
        <source>A Point Needs A Run Of At Least Three Threads</source>
        <translation>En spids kræver et forløb på mindst tre tråde</translation>
    </message>
    <message>
        <source>The Draft Has No Shafts</source>
        <translation>Bindingstegningen har ingen skafter</translation>
    </message>
    <message>
        <source>The Draft Has No Treadles</source>
        <translation>Bindingstegningen har ingen pedaler</translation>
    </message>
    <message>
        <source>Put The Cursor On The First Pick To Treadle</source>
        <translation>Sæt markøren på det første skud, der skal trædes</translation>
    </message>
    <message>
        <source>Put The Cursor On The First Pick To Colour</source>
        <translation>Sæt markøren på det første skud, der skal farves</translation>
    </message>
    <message>
        <source>Put The Cursor On The First End To Draw In</source>
        <translation>Sæt markøren på den første trendtråd, der skal søles</translation>
    </message>
    <message>
        <source>The Liftplan Has More Than 64 Different Lifts: No Tie-Up Holds It</source>
        <translation>Løfteplanen har mere end 64 forskellige løft: ingen opbinding kan rumme den</translation>
    </message>
    <message>
        <source>A Draft Has 1 To 64 Shafts</source>
        <translation>En bindingstegning har 1 til 64 skafter</translation>
    </message>
    <message>
        <source>A Draft Has 1 To 64 Treadles</source>
        <translation>En bindingstegning har 1 til 64 pedaler</translation>
    </message>
    <message>
        <source>A Liftplan Has No Treadles: Change It To A Tie-Up First</source>
        <translation>En løfteplan har ingen pedaler: lav den først om til en opbinding</translation>
    </message>
    <message>
        <source>Choose A Yarn To Paint With First</source>
        <translation>Vælg først et garn at male med</translation>
    </message>
</context>
<context>
    <name>DraftImport</name>
    <message>
        <source>Check The Figure</source>
        <translation>Kontrollér tallet</translation>
    </message>
    <message>
        <source>Ends Per Centimetre</source>
        <translation>Tråde pr. centimeter</translation>
    </message>
    <message>
        <source>Ends Per Inch</source>
        <translation>Tråde pr. tomme</translation>
    </message>
    <message>
        <source>Picks Per Centimetre</source>
        <translation>Skud pr. centimeter</translation>
    </message>
    <message>
        <source>Picks Per Inch</source>
        <translation>Skud pr. tomme</translation>
    </message>
    <message>
        <source>The WIF File Does Not Give The %1 Of The Draft.<byte value="xd"/>
Please Enter The %1:</source>
        <translation>WIF-filen angiver ikke bindingstegningens %1.<byte value="xd"/>
Indtast %1:</translation>
    </message>
    <message>
        <source>Import WIF</source>
        <translation>Importér WIF</translation>
    </message>
    <message>
        <source>The %1 Must Be A Number Above 0 And Up To 1000, Not &quot;%2&quot;.<byte value="xd"/>
Nothing Was Imported.</source>
        <translation>%1 skal være et tal over 0 og op til 1000, ikke &quot;%2&quot;.<byte value="xd"/>
Intet blev importeret.</translation>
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
        <translation>Filen %1 kunne ikke læses (%2).</translation>
    </message>
    <message>
        <source>%1 Cannot Be Imported.<byte value="xd"/>
%2<byte value="xd"/>
Nothing Was Imported.</source>
        <translation>%1 kan ikke importeres.<byte value="xd"/>
%2<byte value="xd"/>
Intet blev importeret.</translation>
    </message>
    <message>
        <source>%1 Cannot Be Imported.<byte value="xd"/>
%2.<byte value="xd"/>
Nothing Was Imported.</source>
        <translation>%1 kan ikke importeres.<byte value="xd"/>
%2.<byte value="xd"/>
Intet blev importeret.</translation>
    </message>
</context>
<context>
    <name>DraftPrint</name>
    <message>
        <source>%1 Shafts, Liftplan</source>
        <translation>%1 skafter, løfteplan</translation>
    </message>
    <message>
        <source>%1 Shafts, %2 Treadles</source>
        <translation>%1 skafter, %2 pedaler</translation>
    </message>
    <message>
        <source>Rising Shed</source>
        <translation>Stigende skel</translation>
    </message>
    <message>
        <source>Sinking Shed</source>
        <translation>Synkende skel</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Bindingstegning</translation>
    </message>
    <message>
        <source> - %1 Ends, %2 Picks In The Repeat; %3; %4</source>
        <translation> - %1 trendtråde, %2 skud i rapporten; %3; %4</translation>
    </message>
    <message>
        <source>Ends %1–%2, Picks %3–%4</source>
        <translation>Trendtråde %1–%2, skud %3–%4</translation>
    </message>
</context>
<context>
    <name>DraftYarns</name>
    <message>
        <source>Warp colour %1 (%2)</source>
        <translation>Trendfarve %1 (%2)</translation>
    </message>
    <message>
        <source>Weft colour %1 (%2)</source>
        <translation>Islætfarve %1 (%2)</translation>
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
        <translation>%1 kunne ikke læses fra garndatabasen (%2).</translation>
    </message>
    <message>
        <source>Row %1 (Line %2 Of The File): %3</source>
        <translation>Række %1 (linje %2 i filen): %3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Række %1: %2</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Cannot Be Used: %2</source>
        <translation>Garndatabasen %1 kan ikke bruges: %2</translation>
    </message>
    <message>
        <source>&amp;Import Yarns…</source>
        <translation>&amp;Importér garn…</translation>
    </message>
    <message>
        <source>Export &amp;Yarn Bank…</source>
        <translation>&amp;Eksportér garnbanken…</translation>
    </message>
    <message>
        <source>Export &amp;Suppliers…</source>
        <translation>Eksportér &amp;leverandører…</translation>
    </message>
    <message>
        <source>Export &amp;WIF…</source>
        <translation>Eksportér &amp;WIF…</translation>
    </message>
    <message>
        <source>Im&amp;port WIF…</source>
        <translation>I&amp;mportér WIF…</translation>
    </message>
    <message>
        <source>Export Yarn Bank</source>
        <translation>Eksportér garnbanken</translation>
    </message>
    <message>
        <source>The Yarn Bank</source>
        <extracomment>what could not be read or written, the subject of a sentence</extracomment>
        <translation>Garnbanken</translation>
    </message>
    <message>
        <source>Export Suppliers</source>
        <translation>Eksportér leverandører</translation>
    </message>
    <message>
        <source>The Supplier List</source>
        <extracomment>what could not be read or written, the subject of a sentence</extracomment>
        <translation>Leverandørlisten</translation>
    </message>
    <message>
        <source>Export Materials</source>
        <translation>Eksportér materialelisten</translation>
    </message>
    <message>
        <source>The List Of Materials</source>
        <extracomment>what could not be written, the subject of a sentence</extracomment>
        <translation>Materialelisten</translation>
    </message>
    <message>
        <source>Please Save Or Cancel The Yarn Or Supplier Being Edited Before Importing Yarns.</source>
        <translation>Gem eller annuller det garn eller den leverandør, du er ved at redigere, før du importerer garn.</translation>
    </message>
    <message>
        <source>Import Yarns</source>
        <translation>Importér garn</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>The File %1 Could Not Be Read (%2).</source>
        <translation>Filen %1 kunne ikke læses (%2).</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
%2<byte value="xd"/>
Nothing Was Imported.</source>
        <translation>%1<byte value="xd"/>
%2<byte value="xd"/>
Intet blev importeret.</translation>
    </message>
    <message>
        <source>%1 Holds No Yarn That Can Be Imported.<byte value="xd"/>
%2</source>
        <translation>%1 indeholder intet garn, der kan importeres.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Every Yarn In %1 Is Already In The Yarn Bank.<byte value="xd"/>
Nothing Was Imported.</source>
        <translation>Alt garnet i %1 er allerede i garnbanken.<byte value="xd"/>
Intet blev importeret.</translation>
    </message>
    <message>
        <source>Suppliers To Be Added To The Supplier List: %1.</source>
        <translation>Leverandører, der føjes til leverandørlisten: %1.</translation>
    </message>
    <message>
        <source>The File Is Not UTF-8 Text, So It Was Read As Windows-1252.</source>
        <translation>Filen er ikke UTF-8-tekst, så den blev læst som Windows-1252.</translation>
    </message>
    <message>
        <source>Columns Not Used: %1.</source>
        <translation>Kolonner, der ikke bruges: %1.</translation>
    </message>
    <message>
        <source>… And %1 More, Listed Under Show Details.</source>
        <translation>… og %1 mere, vist under Vis detaljer.</translation>
    </message>
    <message>
        <source>Choose Import To Store Them, Or Cancel To Store Nothing.</source>
        <translation>Vælg Importér for at gemme dem, eller Annuller for ikke at gemme noget.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importér</translation>
    </message>
    <message>
        <source>The Yarns Could Not Be Stored (%1).<byte value="xd"/>
Nothing Was Imported; The Yarn Bank Is As It Was.</source>
        <translation>Garnet kunne ikke gemmes (%1).<byte value="xd"/>
Intet blev importeret; garnbanken er som før.</translation>
    </message>
    <message>
        <source>Export WIF</source>
        <translation>Eksportér WIF</translation>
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
        <translation>En WIF-fil kræver trendtråde og islætskud.<byte value="xd"/>
Tilføj designets trend- og islætgarn, og eksportér så WIF-filen.</translation>
    </message>
    <message numerus="yes">
        <source>%n Of The Yarns In This File Are Already In The Yarn Bank (Same Description, Color And Supplier).<byte value="xd"/>
Skip Them And Add Only The Others?</source>
        <translation>
            <numerusform>%n af garnerne i denne fil er allerede i garnbanken (samme beskrivelse, farve og leverandør).<byte value="xd"/>
Spring det over, og tilføj kun de andre?</numerusform>
            <numerusform>%n af garnerne i denne fil er allerede i garnbanken (samme beskrivelse, farve og leverandør).<byte value="xd"/>
Spring dem over, og tilføj kun de andre?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Yarns From %1 Will Be Added To The Yarn Bank.</source>
        <translation>
            <numerusform>%n garn fra %1 bliver føjet til garnbanken.</numerusform>
            <numerusform>%n garner fra %1 bliver føjet til garnbanken.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Yarns Already In The Yarn Bank Will Be Skipped.</source>
        <translation>
            <numerusform>%n garn, der allerede er i garnbanken, springes over.</numerusform>
            <numerusform>%n garner, der allerede er i garnbanken, springes over.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Yarns Were Added To The Yarn Bank.</source>
        <translation>
            <numerusform>%n garn blev føjet til garnbanken.</numerusform>
            <numerusform>%n garner blev føjet til garnbanken.</numerusform>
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
        <translation>Stofdata kunne ikke gemmes i:
%1

%2

En tidligere fil med det navn er ikke rørt, og designet er her stadig - vælg en anden mappe eller et andet filnavn, og gem igen</translation>
    </message>
    <message>
        <source>The Fabric Data File Could Not Be Read:
%1

Line %2: %3

The Design On Show Has Not Been Changed - Please Choose A File Saved With &quot;Save Fabric Construction&quot;</source>
        <extracomment>%2 is the line&apos;s number, %3 what is wrong with it</extracomment>
        <translation>Stofdatafilen kunne ikke læses:
%1

Linje %2: %3

Det viste design er ikke ændret - vælg en fil, der er gemt med &quot;Gem stoffets opbygning&quot;</translation>
    </message>
    <message>
        <source>The Fabric Data File Could Not Be Read:
%1

%2

The Design On Show Has Not Been Changed - Please Choose A File Saved With &quot;Save Fabric Construction&quot;</source>
        <translation>Stofdatafilen kunne ikke læses:
%1

%2

Det viste design er ikke ændret - vælg en fil, der er gemt med &quot;Gem stoffets opbygning&quot;</translation>
    </message>
</context>
<context>
    <name>FabricFileReader</name>
    <message>
        <source>the yarn ID of weft yarn %1</source>
        <translation>garn-id&apos;et for islætgarn %1</translation>
    </message>
    <message>
        <source>the yarn ID of warp yarn %1</source>
        <translation>garn-id&apos;et for trendgarn %1</translation>
    </message>
    <message>
        <source>the yield of weft yarn %1</source>
        <translation>løbelængden for islætgarn %1</translation>
    </message>
    <message>
        <source>the yield of warp yarn %1</source>
        <translation>løbelængden for trendgarn %1</translation>
    </message>
    <message>
        <source>the shots of weft yarn %1</source>
        <translation>skuddene for islætgarn %1</translation>
    </message>
    <message>
        <source>the shots of warp yarn %1</source>
        <translation>skuddene for trendgarn %1</translation>
    </message>
    <message>
        <source>the weight of weft yarn %1</source>
        <translation>vægten af islætgarn %1</translation>
    </message>
    <message>
        <source>the weight of warp yarn %1</source>
        <translation>vægten af trendgarn %1</translation>
    </message>
    <message>
        <source>the cost of weft yarn %1</source>
        <translation>prisen for islætgarn %1</translation>
    </message>
    <message>
        <source>the cost of warp yarn %1</source>
        <translation>prisen for trendgarn %1</translation>
    </message>
    <message>
        <source>the repeat ends of weft yarn %1</source>
        <translation>rapportens tråde for islætgarn %1</translation>
    </message>
    <message>
        <source>the repeat ends of warp yarn %1</source>
        <translation>rapportens tråde for trendgarn %1</translation>
    </message>
    <message>
        <source>%1 Is A WIF Draft, Not A Fabric Design - Use File &gt; Import WIF To Read It</source>
        <translation>%1 er en WIF-bindingstegning, ikke et stofdesign - brug Filer &gt; Importér WIF for at læse den</translation>
    </message>
    <message>
        <source>%1 Is Not A Fabric Design</source>
        <translation>%1 er ikke et stofdesign</translation>
    </message>
    <message>
        <source>%1 Is Not A Number</source>
        <extracomment>%1 is the label the file gives the figure, as &quot;Reed Width&quot;</extracomment>
        <translation>%1 er ikke et tal</translation>
    </message>
    <message>
        <source>The value %1 given for %2 is out of the range this program can hold.</source>
        <extracomment>%2 names the figure, as &quot;the reed width&quot;</extracomment>
        <translation>Værdien %1 for %2 ligger uden for det, dette program kan rumme.</translation>
    </message>
    <message>
        <source>the reed width</source>
        <translation>vævebredden</translation>
    </message>
    <message>
        <source>the picks per inch</source>
        <translation>skud pr. tomme</translation>
    </message>
    <message>
        <source>the weft pattern repeat</source>
        <translation>islætrapporten</translation>
    </message>
    <message>
        <source>the warp pattern repeat</source>
        <translation>trendrapporten</translation>
    </message>
    <message>
        <source>the number of warp ends</source>
        <translation>antallet af trendtråde</translation>
    </message>
    <message>
        <source>the warp length</source>
        <translation>trendlængden</translation>
    </message>
    <message>
        <source>the warp waste</source>
        <translation>trendspildet</translation>
    </message>
    <message>
        <source>The value %1 given for the number of warp repeats is out of the range this program can hold (-32768 to 32767).</source>
        <translation>Værdien %1 for antallet af trendrapporter ligger uden for det, dette program kan rumme (-32768 til 32767).</translation>
    </message>
    <message>
        <source>The file ends where the number of weft yarns should follow.</source>
        <translation>Filen slutter, hvor antallet af islætgarner skulle følge.</translation>
    </message>
    <message>
        <source>The file ends where the number of warp yarns should follow.</source>
        <translation>Filen slutter, hvor antallet af trendgarner skulle følge.</translation>
    </message>
    <message>
        <source>The file announces %1 weft yarns, but a fabric holds at most %2.</source>
        <translation>Filen melder %1 islætgarner, men et stof rummer højst %2.</translation>
    </message>
    <message>
        <source>The file announces %1 warp yarns, but a fabric holds at most %2.</source>
        <translation>Filen melder %1 trendgarner, men et stof rummer højst %2.</translation>
    </message>
    <message>
        <source>The value %1 given for %2 is not a number.</source>
        <extracomment>%2 names the figure, as &quot;the yield of weft yarn 3&quot;</extracomment>
        <translation>Værdien %1 for %2 er ikke et tal.</translation>
    </message>
    <message>
        <source>The value %1 given for %2 is out of the range this program can hold (%3 to %4).</source>
        <translation>Værdien %1 for %2 ligger uden for det, dette program kan rumme (%3 til %4).</translation>
    </message>
    <message>
        <source>The weights or costs of the weft yarns add up to more than this program can hold.</source>
        <translation>Islætgarnernes vægt eller pris bliver tilsammen mere, end dette program kan rumme.</translation>
    </message>
    <message>
        <source>The weights or costs of the warp yarns add up to more than this program can hold.</source>
        <translation>Trendgarnernes vægt eller pris bliver tilsammen mere, end dette program kan rumme.</translation>
    </message>
    <message>
        <source>The repeat ends of the warp yarns add up to %1, more than this program can hold (32767).</source>
        <translation>Trendgarnernes rapporttråde bliver tilsammen %1, mere end dette program kan rumme (32767).</translation>
    </message>
    <message>
        <source>It is not an ordinary file (a device or a pipe, perhaps), so it cannot be a fabric data file.</source>
        <translation>Det er ikke en almindelig fil (måske en enhed eller en pipe), så det kan ikke være en stofdatafil.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Det er en mappe, ikke en fil.</translation>
    </message>
    <message>
        <source>The file could not be opened (%1).</source>
        <translation>Filen kunne ikke åbnes (%1).</translation>
    </message>
    <message>
        <source>At %1 bytes it is far too large to be a fabric data file.</source>
        <translation>Med %1 byte er den alt for stor til at være en stofdatafil.</translation>
    </message>
    <message>
        <source>The file could not be read (%1).</source>
        <translation>Filen kunne ikke læses (%1).</translation>
    </message>
    <message>
        <source>At more than %1 bytes it is far too large to be a fabric data file.</source>
        <translation>Med mere end %1 byte er den alt for stor til at være en stofdatafil.</translation>
    </message>
    <message numerus="yes">
        <source>The file ends inside weft yarn %1: line %2 announces %n weft yarns of %3 lines each.</source>
        <translation>
            <numerusform>Filen slutter inde i islætgarn %1: linje %2 melder %n islætgarn på %3 linjer hver.</numerusform>
            <numerusform>Filen slutter inde i islætgarn %1: linje %2 melder %n islætgarner på %3 linjer hver.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file ends inside warp yarn %1: line %2 announces %n warp yarns of %3 lines each.</source>
        <translation>
            <numerusform>Filen slutter inde i trendgarn %1: linje %2 melder %n trendgarn på %3 linjer hver.</numerusform>
            <numerusform>Filen slutter inde i trendgarn %1: linje %2 melder %n trendgarner på %3 linjer hver.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FabricFileWriter</name>
    <message>
        <source>%1: there is no folder %2</source>
        <extracomment>%1 is the system&apos;s own reason, %2 the folder</extracomment>
        <translation>%1: mappen %2 findes ikke</translation>
    </message>
    <message>
        <source>%1: the folder %2 takes no new files and the file itself is read-only</source>
        <translation>%1: mappen %2 tager ikke imod nye filer, og selve filen er skrivebeskyttet</translation>
    </message>
    <message>
        <source>%1: the folder %2 takes no new files</source>
        <translation>%1: mappen %2 tager ikke imod nye filer</translation>
    </message>
    <message>
        <source>%1: the file is read-only</source>
        <translation>%1: filen er skrivebeskyttet</translation>
    </message>
    <message>
        <source>The file could not be created (%1).</source>
        <translation>Filen kunne ikke oprettes (%1).</translation>
    </message>
    <message>
        <source>Writing the file failed (%1).</source>
        <translation>Filen kunne ikke skrives (%1).</translation>
    </message>
    <message>
        <source>The file could not be completed (%1).</source>
        <translation>Filen kunne ikke gøres færdig (%1).</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <source>%1 Could Not Be Written To %2 (%3).<byte value="xd"/>
Please Choose Another Folder Or File Name.</source>
        <translation>%1 kunne ikke skrives til %2 (%3).<byte value="xd"/>
Vælg en anden mappe eller et andet filnavn.</translation>
    </message>
    <message>
        <source>Write The Column Headings In %1?

Yes: In %1, To Read Yourself.
No: In English, For Spreadsheets And Weaving Programs That Read Carvolin&apos;s Files.</source>
        <translation>Skal kolonneoverskrifterne skrives på %1?

Ja: På %1, så du selv kan læse dem.
Nej: På engelsk, til regneark og væveprogrammer, der læser Carvolins filer.</translation>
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
        <translation>Indtast %1</translation>
    </message>
    <message>
        <source>The %1 Must Be A Number - Please Correct It</source>
        <translation>%1 skal være et tal - ret det</translation>
    </message>
    <message>
        <source>The %1 Must Be Greater Than 0 - Please Correct It</source>
        <translation>%1 skal være større end 0 - ret det</translation>
    </message>
    <message>
        <source>The %1 Cannot Be Negative - Please Correct It</source>
        <translation>%1 kan ikke være negativ - ret det</translation>
    </message>
    <message>
        <source>The %1 Must Be A Percentage From 0 To Less Than 100 - Please Correct It</source>
        <translation>%1 skal være en procentsats fra 0 til under 100 - ret det</translation>
    </message>
    <message>
        <source>Number Of Pieces</source>
        <translation>Antal stykker</translation>
    </message>
    <message>
        <source>Finished Length Of One Piece</source>
        <translation>Færdig længde af ét stykke</translation>
    </message>
    <message>
        <source>Finished Width</source>
        <translation>Færdig bredde</translation>
    </message>
    <message>
        <source>Hem Or Fringe Allowance</source>
        <translation>Tillæg til søm eller frynser</translation>
    </message>
    <message>
        <source>Extra Length For Sampling</source>
        <translation>Ekstra længde til prøvevævning</translation>
    </message>
    <message>
        <source>Loom Waste</source>
        <translation>Spild</translation>
    </message>
    <message>
        <source>Ends Per Inch</source>
        <translation>Tråde pr. tomme</translation>
    </message>
    <message>
        <source>Ends Per Centimetre</source>
        <translation>Tråde pr. centimeter</translation>
    </message>
    <message>
        <source>Picks Per Inch</source>
        <translation>Skud pr. tomme</translation>
    </message>
    <message>
        <source>Picks Per Centimetre</source>
        <translation>Skud pr. centimeter</translation>
    </message>
    <message>
        <source>Take-Up In Length</source>
        <translation>Indvævning i længden</translation>
    </message>
    <message>
        <source>Shrinkage In Length</source>
        <translation>Svind i længden</translation>
    </message>
    <message>
        <source>Draw-In In Width</source>
        <translation>Indsnævring i bredden</translation>
    </message>
    <message>
        <source>Shrinkage In Width</source>
        <translation>Svind i bredden</translation>
    </message>
    <message>
        <source>Ends In One Warp Pattern Repeat</source>
        <translation>Tråde i en trendrapport</translation>
    </message>
    <message>
        <source>The Number Of Pieces Must Be A Whole Number - Please Correct It</source>
        <translation>Antal stykker skal være et helt tal - ret det</translation>
    </message>
    <message>
        <source>The Ends In One Warp Pattern Repeat Must Be A Whole Number - Please Correct It</source>
        <translation>Tråde i en trendrapport skal være et helt tal - ret det</translation>
    </message>
    <message>
        <source>This Plan Needs More Than %1 Warp Ends - Please Check The Finished Width And The Sett</source>
        <translation>Denne plan kræver mere end %1 trendtråde - kontrollér den færdige bredde og trådtætheden</translation>
    </message>
    <message>
        <source>The Warp Pattern Repeat Is Wider Than The Warp (%1 Ends) - Please Correct It</source>
        <translation>Trendrapporten er bredere end trenden (%1 trendtråde) - ret det</translation>
    </message>
    <message>
        <source>      adding the percentages: %1</source>
        <extracomment>the same figure worked out the shortcut way, by adding the loss percentages</extracomment>
        <translation>      ved at lægge procenterne sammen: %1</translation>
    </message>
    <message>
        <source>Woven length of one piece: %1</source>
        <translation>Vævet længde af ét stykke: %1</translation>
    </message>
    <message>
        <source>Length to weave: %1</source>
        <translation>Længde der skal væves: %1</translation>
    </message>
    <message>
        <source>Warp length with loom waste: %1</source>
        <translation>Trendlængde med spild: %1</translation>
    </message>
    <message>
        <source>Width in the reed: %1</source>
        <translation>Bredde i kammen: %1</translation>
    </message>
    <message>
        <source>Warp ends (rounded up to a whole end): %1</source>
        <translation>Trendtråde (rundet op til en hel tråd): %1</translation>
    </message>
    <message>
        <source>%1 repeats of %2 ends make %3 ends, not %4: the width in the reed is then %5</source>
        <translation>%1 rapporter på %2 trendtråde giver %3 trendtråde, ikke %4: bredden i kammen bliver så %5</translation>
    </message>
    <message>
        <source>Width in the reed for %1 ends at the sett: %2</source>
        <translation>Bredde i kammen for %1 trendtråde ved trådtætheden: %2</translation>
    </message>
    <message>
        <source>Planned With The Finished-Size Planner:</source>
        <translation>Planlagt med planlæggeren ud fra færdigt mål:</translation>
    </message>
    <message>
        <source>%1 Piece, Each %2 Long And %3 Wide When Finished</source>
        <translation>%1 stykke, hvert %2 langt og %3 bredt, når det er færdigt</translation>
    </message>
    <message>
        <source>%1 Pieces, Each %2 Long And %3 Wide When Finished</source>
        <translation>%1 stykker, hvert %2 langt og %3 bredt, når de er færdige</translation>
    </message>
    <message>
        <source>Hems %1 A Piece, Sampling %2, Loom Waste %3</source>
        <translation>Søm %1 pr. stykke, prøvevævning %2, spild %3</translation>
    </message>
    <message>
        <source>Take-Up %1, Shrinkage In Length %2, Draw-In %3, Shrinkage In Width %4</source>
        <translation>Indvævning %1, svind i længden %2, indsnævring %3, svind i bredden %4</translation>
    </message>
    <message>
        <source>Sett %1 Ends Per %2</source>
        <translation>Trådtæthed %1 tråde pr. %2</translation>
    </message>
    <message>
        <source>Sett %1 Ends And %2 Picks Per %3</source>
        <translation>Trådtæthed %1 tråde og %2 skud pr. %3</translation>
    </message>
    <message>
        <source>Woven Length Of A Piece %1 %2, Warp Length With Loom Waste %3 %2, Width In The Reed %4 %2, %5 Ends</source>
        <translation>Vævet længde af et stykke %1 %2, trendlængde med spild %3 %2, bredde i kammen %4 %2, %5 trendtråde</translation>
    </message>
    <message numerus="yes">
        <source>Warp pattern: %n repeats of %1 ends</source>
        <translation>
            <numerusform>Trendmønster: %n rapport på %1 trendtråde</numerusform>
            <numerusform>Trendmønster: %n rapporter på %1 trendtråde</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FloatCheck</name>
    <message>
        <source>Warp float of %1 ends over picks %2–%3 at end %4 on the back</source>
        <translation>Trendflotering på %1 skud over skud %2–%3 ved trendtråd %4 på bagsiden</translation>
    </message>
    <message>
        <source>Warp float of %1 ends over picks %2–%3 at end %4</source>
        <translation>Trendflotering på %1 skud over skud %2–%3 ved trendtråd %4</translation>
    </message>
    <message>
        <source>Weft float of %1 picks over ends %2–%3 at pick %4 on the back</source>
        <translation>Islætflotering på %1 trendtråde over trendtråd %2–%3 ved skud %4 på bagsiden</translation>
    </message>
    <message>
        <source>Weft float of %1 picks over ends %2–%3 at pick %4</source>
        <translation>Islætflotering på %1 trendtråde over trendtråd %2–%3 ved skud %4</translation>
    </message>
</context>
<context>
    <name>GridAccessible</name>
    <message>
        <source>Open the list of yarns</source>
        <translation>Åbn listen over garn</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h2&gt;Instructions&lt;/h2&gt;&lt;p&gt;The guide file, %1, was not found.&lt;/p&gt;&lt;p&gt;Carvolin looked for it in:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;&lt;p&gt;Put %1 into one of these places, or install Carvolin again, and choose Instructions once more.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h2&gt;Vejledning&lt;/h2&gt;&lt;p&gt;Vejledningens fil, %1, blev ikke fundet.&lt;/p&gt;&lt;p&gt;Carvolin ledte efter den i:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;&lt;p&gt;Læg %1 et af disse steder, eller installer Carvolin igen, og vælg Vejledning en gang til.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Carvolin stays in %1.</source>
        <translation>Carvolin forbliver på %1.</translation>
    </message>
    <message>
        <source>Carvolin will be in %1 from its next start. Close Carvolin and start it again to see it.</source>
        <translation>Carvolin er på %1 fra næste start. Luk Carvolin, og start det igen for at se det.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprog</translation>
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
        <translation>Farve </translation>
    </message>
    <message>
        <source>m/kg </source>
        <translation>m/kg </translation>
    </message>
    <message>
        <source>Yield </source>
        <translation>Løbelængde </translation>
    </message>
    <message>
        <source>Shots/Ends </source>
        <translation>Skud/tråde </translation>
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
        <translation>kg i alt </translation>
    </message>
    <message>
        <source>Total Lbs. </source>
        <translation>Pund i alt </translation>
    </message>
    <message>
        <source>Total Cost </source>
        <translation>Samlet pris </translation>
    </message>
    <message>
        <source>Weft Yarns:</source>
        <translation>Islætgarn:</translation>
    </message>
    <message>
        <source>Weft Totals:</source>
        <translation>Islæt i alt:</translation>
    </message>
    <message>
        <source>Warp Yarns:</source>
        <translation>Trendgarn:</translation>
    </message>
    <message>
        <source>Warp Totals:</source>
        <translation>Trend i alt:</translation>
    </message>
    <message>
        <source>  Fabric Totals:</source>
        <translation>  Stoffet i alt:</translation>
    </message>
    <message>
        <source>The Weights And Costs Of So Many %1 Are Too Large To Compute - Please Enter Fewer &quot;%1 Woven&quot;</source>
        <translation>Vægten og prisen for så mange %1 er for store til at beregne - indtast færre &quot;vævede %1&quot;</translation>
    </message>
</context>
<context>
    <name>MaterialCsv</name>
    <message>
        <source>Row</source>
        <translation>Række</translation>
    </message>
    <message>
        <source>Metres Woven</source>
        <translation>Vævede meter</translation>
    </message>
    <message>
        <source>Yards Woven</source>
        <translation>Vævede yards</translation>
    </message>
    <message>
        <source>Weft Yarn</source>
        <translation>Islætgarn</translation>
    </message>
    <message>
        <source>Weft Totals</source>
        <translation>Islæt i alt</translation>
    </message>
    <message>
        <source>Warp Yarn</source>
        <translation>Trendgarn</translation>
    </message>
    <message>
        <source>Warp Totals</source>
        <translation>Trend i alt</translation>
    </message>
    <message>
        <source>Fabric Totals</source>
        <translation>Stoffet i alt</translation>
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
        <translation>Krona, krone</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <translation>Schweizerfranc</translation>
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
        <translation>%1 skud pr. centimeter</translation>
    </message>
    <message>
        <source>%1 Picks Per Inch</source>
        <translation>%1 skud pr. tomme</translation>
    </message>
    <message>
        <source>%1 Ends Per Centimetre</source>
        <translation>%1 tråde pr. centimeter</translation>
    </message>
    <message>
        <source>%1 Ends Per Inch</source>
        <translation>%1 tråde pr. tomme</translation>
    </message>
    <message>
        <source>%1 Metres Per Kilogram</source>
        <translation>%1 meter pr. kilogram</translation>
    </message>
    <message>
        <source>%1 Yards Per Pound</source>
        <translation>%1 yards pr. pund</translation>
    </message>
    <message>
        <source>%1 Per Kilogram</source>
        <extracomment>%1 is a price with its currency sign, as &quot;$12.50&quot;</extracomment>
        <translation>%1 pr. kilogram</translation>
    </message>
    <message>
        <source>%1 Per Pound</source>
        <translation>%1 pr. pund</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>a word the weaver may type after a count of warp ends (&quot;20 ends&quot;), lower case</extracomment>
        <translation>trendtråd</translation>
    </message>
    <message>
        <source>ends</source>
        <translation>trendtråde</translation>
    </message>
    <message>
        <source>thread</source>
        <extracomment>a word the weaver may type after a count of threads (&quot;20 threads&quot;), lower case</extracomment>
        <translation>tråd</translation>
    </message>
    <message>
        <source>threads</source>
        <translation>tråde</translation>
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
        <translation>skud</translation>
    </message>
    <message>
        <source>shots</source>
        <translation>skud</translation>
    </message>
    <message>
        <source>pick</source>
        <extracomment>a word the weaver may type after a count of picks (&quot;24 picks&quot;), lower case</extracomment>
        <translation>skud</translation>
    </message>
    <message>
        <source>picks</source>
        <translation>skud</translation>
    </message>
    <message>
        <source>yarn</source>
        <extracomment>a word the weaver may type after a count of yarns (&quot;3 yarns&quot;), lower case</extracomment>
        <translation>garn</translation>
    </message>
    <message>
        <source>yarns</source>
        <translation>garner</translation>
    </message>
</context>
<context>
    <name>NumberEntry</name>
    <message>
        <source>%1: &quot;%2&quot; Is Not A Number</source>
        <translation>%1: &quot;%2&quot; er ikke et tal</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; - Please Type The Number Without Separating Its Thousands</source>
        <translation>%1: &quot;%2&quot; - skriv tallet uden tusindtalsskilletegn</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; Could Be %3 Or %4 - Please Write A Decimal Point (%3)</source>
        <translation>%1: &quot;%2&quot; kan være %3 eller %4 - skriv et decimaltegn (%3)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; Is Not A Number - Please Type The Number Alone</source>
        <translation>%1: &quot;%2&quot; er ikke et tal - skriv tallet alene</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; Is Not A Number - Please Type The Number Alone Or Followed By &quot;%3&quot;</source>
        <extracomment>%3 is a unit word the box also takes after its figure, as &quot;yds&quot;</extracomment>
        <translation>%1: &quot;%2&quot; er ikke et tal - skriv tallet alene eller efterfulgt af &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; Is Too Large</source>
        <translation>%1: &quot;%2&quot; er for stort</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; - Please Enter A Number Greater Than 0</source>
        <translation>%1: &quot;%2&quot; - indtast et tal større end 0</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; - Please Enter 0 Or More</source>
        <translation>%1: &quot;%2&quot; - indtast 0 eller mere</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; - Please Enter No More Than %3</source>
        <translation>%1: &quot;%2&quot; - indtast højst %3</translation>
    </message>
    <message>
        <source>%1: Is That Right?</source>
        <extracomment>%1 is the figure with its unit, as &quot;250 Ends Per Inch&quot;</extracomment>
        <translation>%1: er det rigtigt?</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; Is Too Large - Please Enter No More Than %3</source>
        <translation>%1: &quot;%2&quot; er for stort - indtast højst %3</translation>
    </message>
</context>
<context>
    <name>PrinterSurface</name>
    <message>
        <source>No Printer Is Available, So Nothing Was Printed - Please Set Up A Printer, Or Use &quot;Save As PDF&quot; To Keep The %1 As A File</source>
        <extracomment>%1 names the sheet, as &quot;List Of Materials&quot;</extracomment>
        <translation>Der er ingen printer, så intet blev udskrevet - opsæt en printer, eller brug &quot;Gem som PDF&quot; for at gemme %1 som en fil</translation>
    </message>
    <message>
        <source>The %1 Could Not Be Printed - Please Check That The Printer Is On And Ready, Then Print Again, Or Use &quot;Save As PDF&quot;</source>
        <extracomment>%1 names the sheet, as &quot;List Of Materials&quot;</extracomment>
        <translation>%1 kunne ikke udskrives - kontrollér, at printeren er tændt og klar, og udskriv igen, eller brug &quot;Gem som PDF&quot;</translation>
    </message>
    <message>
        <source>The %1 Could Not Be Written To:
%2

Please Choose Another Folder Or File Name And Save Again</source>
        <extracomment>%1 names the sheet, as &quot;List Of Materials&quot;</extracomment>
        <translation>%1 kunne ikke skrives til:
%2

Vælg en anden mappe eller et andet filnavn, og gem igen</translation>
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
        <translation>%1 pedaler, opbinding i øverste højre hjørne, trædning ned langs højre side</translation>
    </message>
    <message>
        <source>Threading Along The Top: %1 Shafts, %2 Ends; %3: %4 Picks; Rising Shed</source>
        <extracomment>%3 is &quot;Liftplan&quot; or the treadles and where the tie-up and treadling are drawn</extracomment>
        <translation>Sølning langs toppen: %1 skafter, %2 trendtråde; %3: %4 skud; stigende skel</translation>
    </message>
    <message>
        <source>Threading Along The Top: %1 Shafts, %2 Ends; %3: %4 Picks; Sinking Shed</source>
        <translation>Sølning langs toppen: %1 skafter, %2 trendtråde; %3: %4 skud; synkende skel</translation>
    </message>
    <message>
        <source>The Design&apos;s Draft</source>
        <translation>Designets bindingstegning</translation>
    </message>
    <message>
        <source>Fabric Preview - %1 - Actual Size</source>
        <translation>Forhåndsvisning af stoffet - %1 - faktisk størrelse</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Islæt</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Dato: %1</translation>
    </message>
    <message>
        <source>Reed Width - %1</source>
        <translation>Vævebredde - %1</translation>
    </message>
    <message>
        <source>Weft Repeat: </source>
        <translation>Islætrapport: </translation>
    </message>
    <message>
        <source>Weft Shots / %1: </source>
        <translation>Islætskud / %1: </translation>
    </message>
    <message>
        <source>Warp Waste - %1:</source>
        <translation>Trendspild - %1:</translation>
    </message>
    <message>
        <source>Warp To Wind - %1: </source>
        <translation>Trend at skære - %1: </translation>
    </message>
    <message>
        <source>Total Warp Ends: </source>
        <translation>Antal trendtråde: </translation>
    </message>
    <message>
        <source>Sett - Ends Per %1: </source>
        <translation>Tråde pr. %1: </translation>
    </message>
    <message>
        <source>Wt &amp; Cost For %1 %2</source>
        <extracomment>the weight and cost of the yarns for the woven length: %1 the figure, %2 &quot;Yards&quot; or &quot;Metres&quot;</extracomment>
        <translation>Vægt &amp; pris for %1 %2</translation>
    </message>
</context>
<context>
    <name>ProjectAverages</name>
    <message>
        <source>your %1: %2 over %3 projects</source>
        <extracomment>&quot;your linen, plain weave: 11.5 % over 4 projects&quot;; %1 names the yarn, fibre or weave alike</extracomment>
        <translation>dit %1: %2 over %3 projekter</translation>
    </message>
</context>
<context>
    <name>ProjectLink</name>
    <message>
        <source>The File %1 That Links The Design To Its Project Could Not Be Written (%2)</source>
        <translation>Filen %1, der knytter designet til dets projekt, kunne ikke skrives (%2)</translation>
    </message>
</context>
<context>
    <name>ProjectPhoto</name>
    <message>
        <source>The File %1 Is Not A PNG Or JPEG Picture, So It Was Not Added</source>
        <translation>Filen %1 er ikke et PNG- eller JPEG-billede, så den blev ikke tilføjet</translation>
    </message>
    <message>
        <source>The Picture %1 Cannot Be Read (%2), So It Was Not Added</source>
        <translation>Billedet %1 kan ikke læses (%2), så det blev ikke tilføjet</translation>
    </message>
    <message>
        <source>The Picture %1 Could Not Be Made Ready To Keep (%2), So It Was Not Added</source>
        <translation>Billedet %1 kunne ikke gøres klar til at gemme (%2), så det blev ikke tilføjet</translation>
    </message>
</context>
<context>
    <name>ProjectRecord</name>
    <message>
        <source>Width In The Reed</source>
        <translation>Bredde i kammen</translation>
    </message>
    <message>
        <source>Width In The Reed - Inches</source>
        <translation>Bredde i kammen - tommer</translation>
    </message>
    <message>
        <source>Width In The Reed - Centimetres</source>
        <translation>Bredde i kammen - centimeter</translation>
    </message>
    <message>
        <source>Picks Per Inch Measured</source>
        <translation>Målte skud pr. tomme</translation>
    </message>
    <message>
        <source>Picks Per Centimetre Measured</source>
        <translation>Målte skud pr. centimeter</translation>
    </message>
    <message>
        <source>Length Woven Under Tension</source>
        <translation>Vævet længde under spænding</translation>
    </message>
    <message>
        <source>Length Woven Under Tension - Inches</source>
        <translation>Vævet længde under spænding - tommer</translation>
    </message>
    <message>
        <source>Length Woven Under Tension - Centimetres</source>
        <translation>Vævet længde under spænding - centimeter</translation>
    </message>
    <message>
        <source>Width Off The Loom</source>
        <translation>Bredde skåret ned</translation>
    </message>
    <message>
        <source>Width Off The Loom - Inches</source>
        <translation>Bredde skåret ned - tommer</translation>
    </message>
    <message>
        <source>Width Off The Loom - Centimetres</source>
        <translation>Bredde skåret ned - centimeter</translation>
    </message>
    <message>
        <source>Length Off The Loom</source>
        <translation>Længde skåret ned</translation>
    </message>
    <message>
        <source>Length Off The Loom - Inches</source>
        <translation>Længde skåret ned - tommer</translation>
    </message>
    <message>
        <source>Length Off The Loom - Centimetres</source>
        <translation>Længde skåret ned - centimeter</translation>
    </message>
    <message>
        <source>Width After Wet Finishing</source>
        <translation>Bredde efter vådbehandling</translation>
    </message>
    <message>
        <source>Width After Wet Finishing - Inches</source>
        <translation>Bredde efter vådbehandling - tommer</translation>
    </message>
    <message>
        <source>Width After Wet Finishing - Centimetres</source>
        <translation>Bredde efter vådbehandling - centimeter</translation>
    </message>
    <message>
        <source>Length After Wet Finishing</source>
        <translation>Længde efter vådbehandling</translation>
    </message>
    <message>
        <source>Length After Wet Finishing - Inches</source>
        <translation>Længde efter vådbehandling - tommer</translation>
    </message>
    <message>
        <source>Length After Wet Finishing - Centimetres</source>
        <translation>Længde efter vådbehandling - centimeter</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Færdig</translation>
    </message>
    <message>
        <source>Off The Loom</source>
        <translation>Skåret ned</translation>
    </message>
    <message>
        <source>Warped</source>
        <translation>Opsat</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Planlagt</translation>
    </message>
    <message>
        <source>Take-Up In Length</source>
        <translation>Indvævning i længden</translation>
    </message>
    <message>
        <source>Shrinkage In Length</source>
        <translation>Svind i længden</translation>
    </message>
    <message>
        <source>Draw-In In Width</source>
        <translation>Indsnævring i bredden</translation>
    </message>
    <message>
        <source>Shrinkage In Width</source>
        <translation>Svind i bredden</translation>
    </message>
    <message>
        <source>The %1 Must Be A Number - &quot;%2&quot; Was Not Stored</source>
        <translation>%1 skal være et tal - &quot;%2&quot; blev ikke gemt</translation>
    </message>
    <message>
        <source>The %1 Cannot Be Negative - Please Measure It Again; &quot;%2&quot; Was Not Stored</source>
        <translation>%1 kan ikke være negativ - mål igen; &quot;%2&quot; blev ikke gemt</translation>
    </message>
    <message>
        <source>The %1 Must Be Greater Than 0 - Leave The Box Blank When It Was Not Measured</source>
        <translation>%1 skal være større end 0 - lad feltet stå tomt, når det ikke blev målt</translation>
    </message>
    <message>
        <source>The %1 (%2 %3) Is Larger Than The %4 (%5 %3). %6 Please Check Both; Nothing Was Stored.</source>
        <translation>%1 (%2 %3) er større end %4 (%5 %3). %6 Kontrollér begge; intet blev gemt.</translation>
    </message>
    <message>
        <source>Planned Width In The Reed</source>
        <translation>Planlagt bredde i kammen</translation>
    </message>
    <message>
        <source>A Cloth Cannot Come Out Wider Than It Was Sleyed.</source>
        <translation>Et stof kan ikke blive bredere, end det var i kammen.</translation>
    </message>
    <message>
        <source>A Cloth Cannot Come Out Longer Than It Was Woven.</source>
        <translation>Et stof kan ikke blive længere, end det blev vævet.</translation>
    </message>
    <message>
        <source>The Set Aside Of %1 Takes The %2 Of It, From 0 Up, Like 0.25 - &quot;%3&quot; Was Not Stored</source>
        <translation>Lagt til side af %1 angives i %2, fra 0 og op, fx 0,25 - &quot;%3&quot; blev ikke gemt</translation>
    </message>
    <message>
        <source>The Left Of %1 Takes The %2 Of It, From 0 Up, Like 0.25 - &quot;%3&quot; Was Not Stored</source>
        <translation>Tilbage af %1 angives i %2, fra 0 og op, fx 0,25 - &quot;%3&quot; blev ikke gemt</translation>
    </message>
    <message>
        <source>More Of %1 Is Left (%2 %4) Than Was Set Aside For The Cloth (%3 %4) - Please Check Both; Nothing Was Stored</source>
        <translation>Der er mere tilbage af %1 (%2 %4), end der blev lagt til side til stoffet (%3 %4) - kontrollér begge; intet blev gemt</translation>
    </message>
</context>
<context>
    <name>ProjectSheet</name>
    <message>
        <source>%1 per %2</source>
        <extracomment>a figure per length unit on the project sheet: &quot;12 per in&quot;</extracomment>
        <translation>%1 pr. %2</translation>
    </message>
    <message>
        <source>The Plan (From The Planner)</source>
        <translation>Planen (fra planlæggeren)</translation>
    </message>
    <message>
        <source>The Plan (From The Construction)</source>
        <translation>Planen (fra opbygningen)</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Stykker</translation>
    </message>
    <message>
        <source>Finished Size Of One Piece</source>
        <translation>Færdigt mål for ét stykke</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Hem Or Fringe / Sampling / Loom Waste</source>
        <translation>Søm eller frynser / prøvevævning / spild</translation>
    </message>
    <message>
        <source>Width In The Reed</source>
        <translation>Bredde i kammen</translation>
    </message>
    <message>
        <source>Length To Weave</source>
        <translation>Længde der skal væves</translation>
    </message>
    <message>
        <source>Sett / Picks</source>
        <translation>Trådtæthed / skud</translation>
    </message>
    <message>
        <source>Project: %1</source>
        <translation>Projekt: %1</translation>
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
        <translation>Planlagt / opsat</translation>
    </message>
    <message>
        <source>Off The Loom / Finished</source>
        <translation>Skåret ned / færdig</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Målt</translation>
    </message>
    <message>
        <source>Picks Measured</source>
        <translation>Målte skud</translation>
    </message>
    <message>
        <source>Length Woven Under Tension</source>
        <translation>Vævet længde under spænding</translation>
    </message>
    <message>
        <source>Off The Loom, Relaxed</source>
        <translation>Skåret ned, afslappet</translation>
    </message>
    <message>
        <source>%1 wide, %2 long</source>
        <translation>%1 bredt, %2 langt</translation>
    </message>
    <message>
        <source>After Wet Finishing</source>
        <translation>Efter vådbehandling</translation>
    </message>
    <message>
        <source>Real Figures</source>
        <translation>Faktiske tal</translation>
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
        <translation>Forskel</translation>
    </message>
    <message>
        <source>Yarns</source>
        <translation>Garn</translation>
    </message>
    <message>
        <source>Bill Asked</source>
        <extracomment>column headings of the yarns&apos; weights</extracomment>
        <translation>Ifølge listen</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Brugt</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Warp: %1</source>
        <translation>Trend: %1</translation>
    </message>
    <message>
        <source>Weft: %1</source>
        <translation>Islæt: %1</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Noter</translation>
    </message>
</context>
<context>
    <name>ProjectStore</name>
    <message>
        <source>The yarn bank copied to holds project records of its own</source>
        <translation>Den garnbank, der blev kopieret til, har sine egne projektlogge</translation>
    </message>
    <message>
        <source>Someone Else Deleted This Project Since You Read It, So Nothing Was Saved.

Your Figures Are Still In The Window: Save Again To Keep Them As A New Record.</source>
        <translation>En anden har slettet dette projekt, siden du hentede det, så intet blev gemt.

Dine tal er stadig i vinduet: gem igen for at beholde dem som en ny log.</translation>
    </message>
    <message>
        <source>Someone Else Changed The Project &quot;%1&quot; Since You Read It, So Nothing Was Saved.

Please Close The Record, Open It Again To See Their Figures, And Enter Yours Again If They Are Still Right.</source>
        <translation>En anden har ændret projektet &quot;%1&quot;, siden du hentede det, så intet blev gemt.

Luk loggen, åbn den igen for at se deres tal, og indtast dine igen, hvis de stadig er rigtige.</translation>
    </message>
</context>
<context>
    <name>PutUpStore</name>
    <message>
        <source>%1 cone of %2</source>
        <translation>%1 kone à %2</translation>
    </message>
    <message>
        <source>%1 cones of %2</source>
        <translation>%1 koner à %2</translation>
    </message>
    <message>
        <source>%1 skein of %2</source>
        <translation>%1 fed à %2</translation>
    </message>
    <message>
        <source>%1 skeins of %2</source>
        <translation>%1 fed à %2</translation>
    </message>
    <message>
        <source>%1 tube of %2</source>
        <translation>%1 rulle à %2</translation>
    </message>
    <message>
        <source>%1 tubes of %2</source>
        <translation>%1 ruller à %2</translation>
    </message>
    <message>
        <source>The &quot;Put-Up&quot; Box Takes The Weight Of One Cone, Skein Or Tube As The Yarn Is Sold, With Its Unit, Like 250 g cone, 1 lb skein Or 8 oz tube, From 1 g To 100 lb - &quot;%1&quot; Was Not Stored</source>
        <extracomment>the examples 250 g cone, 1 lb skein and 8 oz tube are typed as shown: the box takes these words</extracomment>
        <translation>Feltet &quot;Pakning&quot; tager vægten af én kone, ét fed eller én rulle, som garnet sælges, med enhed, skrevet som 250 g cone, 1 lb skein eller 8 oz tube, fra 1 g til 100 lb - &quot;%1&quot; blev ikke gemt</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Viser hjælp til kommandolinjens tilvalg.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Viser hjælp med Qt&apos;s egne tilvalg.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Brug: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[tilvalg]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Tilvalg:</translation>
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
        <translation>&amp;Annuller</translation>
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
        <translation>Annuller</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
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
        <translation>Tabellen %1 kunne ikke læses.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server Cannot Be Reached, So %1. Anything You Typed Is Still On Screen; Try Again When The Server Is Back, And The Program Will Connect Again.</source>
        <extracomment>%1 is what did not happen, such as &quot;The Yarn Was Not Saved&quot;</extracomment>
        <translation>Garnbankens server kan ikke nås: %1. Det, du skrev, står stadig på skærmen; prøv igen, når serveren er tilbage, så forbinder programmet igen.</translation>
    </message>
</context>
<context>
    <name>RecoveryFile</name>
    <message>
        <source>Untitled</source>
        <extracomment>the name of a design not yet saved</extracomment>
        <translation>Unavngivet</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Mappen %1 kunne ikke oprettes.</translation>
    </message>
    <message>
        <source>The recovery file in %1 could not be locked.</source>
        <translation>Gendannelsesfilen i %1 kunne ikke låses.</translation>
    </message>
</context>
<context>
    <name>ServerLocation</name>
    <message>
        <source>A Yarn Bank Server Is Given As postgresql://user@host:5432/database; &quot;%1&quot; Does Not Start With postgresql://.</source>
        <translation>En garnbankserver angives som postgresql://bruger@vært:5432/database; &quot;%1&quot; begynder ikke med postgresql://.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; Is Not A Connection Address The Program Can Read: %2</source>
        <translation>&quot;%1&quot; er ikke en forbindelsesadresse, programmet kan læse: %2</translation>
    </message>
    <message>
        <source>The Address Holds A Password, Which Is Refused: A Password On The Command Line Can Be Read By Others And Stays In The Shell&apos;s History. Leave It Out; The Program Takes It From ~/.pgpass Or Asks For It Once.</source>
        <translation>Adressen indeholder en adgangskode, og det afvises: en adgangskode på kommandolinjen kan læses af andre og bliver i skallens historik. Udelad den; programmet henter den fra ~/.pgpass eller spørger om den én gang.</translation>
    </message>
    <message>
        <source>The Address &quot;%1&quot; Needs A User, A Host And A Database, As In postgresql://weaver@studio:5432/yarnbank.</source>
        <translation>Adressen &quot;%1&quot; skal have en bruger, en vært og en database, som i postgresql://væver@atelier:5432/garnbank.</translation>
    </message>
    <message>
        <source>The Address Has A Setting &quot;%1&quot; The Program Does Not Use; Only sslmode Can Be Given.</source>
        <translation>Adressen har en indstilling &quot;%1&quot;, som programmet ikke bruger; kun sslmode kan angives.</translation>
    </message>
    <message>
        <source>The TLS Choice &quot;%1&quot; Is Not One Of %2.</source>
        <translation>TLS-valget &quot;%1&quot; er ikke et af %2.</translation>
    </message>
    <message>
        <source>%1 (port %2)</source>
        <extracomment>a server: its host name and its port</extracomment>
        <translation>%1 (port %2)</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Answered: Everything Is In Order.</source>
        <translation>Garnbankserveren %1 svarede: alt er i orden.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Cannot Be Reached. Check That The Server Is Running And That The Host Name And Port Are Right, Then Try Again.</source>
        <translation>Garnbankserveren %1 kan ikke nås. Kontrollér, at serveren kører, og at værtsnavn og port er rigtige, og prøv igen.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Needs A Password For %2, And None Was Given.</source>
        <translation>Garnbankserveren %1 kræver en adgangskode for %2, og der blev ikke givet nogen.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Did Not Accept The User Name %2 With That Password. Check Both And Try Again.</source>
        <translation>Garnbankserveren %1 godtog ikke brugernavnet %2 med den adgangskode. Kontrollér begge, og prøv igen.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Has No Database Named %2. Check The Name, Or Ask The Studio&apos;s Administrator To Create It.</source>
        <translation>Garnbankserveren %1 har ingen database ved navn %2. Kontrollér navnet, eller bed atelierets administrator om at oprette den.</translation>
    </message>
    <message>
        <source>The Database %1 On %2 Is Not A Yarn Bank: %3 It Has Been Left Exactly As It Is; Choose Another Database.</source>
        <translation>Databasen %1 på %2 er ikke en garnbank: %3 Den er ikke rørt; vælg en anden database.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Does Not Offer TLS, But The Connection Requires It. Ask The Administrator To Turn On TLS, Or Choose &quot;prefer&quot; Or &quot;disable&quot; On A Trusted Network.</source>
        <translation>Garnbankserveren %1 tilbyder ikke TLS, men forbindelsen kræver det. Bed administratoren om at slå TLS til, eller vælg &quot;prefer&quot; eller &quot;disable&quot; på et netværk, du stoler på.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Refused The Connection: %2</source>
        <translation>Garnbankserveren %1 afviste forbindelsen: %2</translation>
    </message>
    <message>
        <source>The database holds no yarn bank yet.</source>
        <translation>Databasen rummer endnu ingen garnbank.</translation>
    </message>
    <message>
        <source>It holds tables that are not a yarn bank&apos;s: %1.</source>
        <translation>Den rummer tabeller, der ikke hører til en garnbank: %1.</translation>
    </message>
    <message>
        <source>It holds the tables %1, but not Yarns and Suppliers.</source>
        <translation>Den rummer tabellerne %1, men ikke Yarns og Suppliers.</translation>
    </message>
    <message>
        <source>The table %1 does not have the column &quot;%2&quot; in its place.</source>
        <translation>Tabellen %1 har ikke kolonnen &quot;%2&quot; på sin plads.</translation>
    </message>
    <message>
        <source>Password For %1 On The Yarn Bank Server %2 (Database %3):</source>
        <translation>Adgangskode for %1 på garnbankserveren %2 (database %3):</translation>
    </message>
    <message>
        <source>Yarn Bank Server Password</source>
        <translation>Adgangskode til garnbankserveren</translation>
    </message>
    <message>
        <source>This Computer&apos;s Yarn Bank %1 Cannot Be Read: %2</source>
        <translation>Denne computers garnbank %1 kan ikke læses: %2</translation>
    </message>
    <message>
        <source>The Yarn Swatches In This Computer&apos;s Yarn Bank %1 Cannot Be Read, So Nothing Was Copied: %2</source>
        <translation>Farveprøverne i denne computers garnbank %1 kan ikke læses, så intet blev kopieret: %2</translation>
    </message>
    <message>
        <source>The Quantities On Hand In This Computer&apos;s Yarn Bank %1 Cannot Be Read, So Nothing Was Copied: %2</source>
        <translation>Mængderne på lager i denne computers garnbank %1 kan ikke læses, så intet blev kopieret: %2</translation>
    </message>
    <message>
        <source>The Put-Ups Of The Yarns In This Computer&apos;s Yarn Bank %1 Cannot Be Read, So Nothing Was Copied: %2</source>
        <translation>Garnets pakninger i denne computers garnbank %1 kan ikke læses, så intet blev kopieret: %2</translation>
    </message>
    <message>
        <source>The Yarn Bank Server Cannot Be Reached, So Nothing Was Copied. Try Again When It Is Back.</source>
        <translation>Garnbankens server kan ikke nås, så intet blev kopieret. Prøv igen, når den er tilbage.</translation>
    </message>
    <message>
        <source>The Server&apos;s Database Is Not A Yarn Bank, So Nothing Was Copied: %1</source>
        <translation>Serverens database er ikke en garnbank, så intet blev kopieret: %1</translation>
    </message>
    <message>
        <source>Nothing Was Copied: The Server Refused The Copy (%1).</source>
        <translation>Intet blev kopieret: serveren afviste kopien (%1).</translation>
    </message>
    <message>
        <source>Nothing Was Copied: %1</source>
        <translation>Intet blev kopieret: %1</translation>
    </message>
    <message>
        <source>The Shared Yarn Bank Already Holds %1 Yarns And %2 Suppliers, So Nothing Was Copied: A Copy Goes Only Into An Empty Yarn Bank, So That No One&apos;s Yarns Are Mixed Or Overwritten.</source>
        <translation>Den delte garnbank rummer allerede %1 garner og %2 leverandører, så intet blev kopieret: en kopi går kun ind i en tom garnbank, så ingens garn blandes eller overskrives.</translation>
    </message>
    <message>
        <source>a quantity on hand was already there</source>
        <translation>der var allerede en mængde på lager</translation>
    </message>
    <message>
        <source>%1 Yarns And %2 Suppliers Were Copied To The Shared Yarn Bank.</source>
        <translation>%1 garner og %2 leverandører blev kopieret til den delte garnbank.</translation>
    </message>
    <message>
        <source>%1 Yarns, %2 Suppliers And %3 Swatches Were Copied To The Shared Yarn Bank.</source>
        <translation>%1 garner, %2 leverandører og %3 farveprøver blev kopieret til den delte garnbank.</translation>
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
        <translation>kilogram</translation>
    </message>
    <message>
        <source>Pound</source>
        <translation>pund</translation>
    </message>
    <message>
        <source>Metres Per Kilogram</source>
        <translation>meter pr. kilogram</translation>
    </message>
    <message>
        <source>Yards Per Pound</source>
        <translation>yards pr. pund</translation>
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
        <translation>Mængderne på lager kunne ikke gemmes (%1), så intet blev ændret.</translation>
    </message>
    <message>
        <source>The Quantities On Hand Could Not Be Read From The Yarn Bank (%1).</source>
        <translation>Mængderne på lager kunne ikke læses fra garnbanken (%1).</translation>
    </message>
    <message>
        <source>The Put-Ups Of The Yarns Could Not Be Read From The Yarn Bank (%1).</source>
        <translation>Garnets pakninger kunne ikke læses fra garnbanken (%1).</translation>
    </message>
    <message>
        <source>Shopping List</source>
        <translation>Indkøbsliste</translation>
    </message>
    <message>
        <source>The Suppliers Could Not Be Read From The Yarn Bank (%1).</source>
        <translation>Leverandørerne kunne ikke læses fra garnbanken (%1).</translation>
    </message>
    <message>
        <source>Stash Report</source>
        <translation>Garnlagerrapport</translation>
    </message>
    <message>
        <source>The Stash Could Not Be Read From The Yarn Bank (%1).</source>
        <translation>Garnlageret kunne ikke læses fra garnbanken (%1).</translation>
    </message>
    <message>
        <source>S&amp;hopping List…</source>
        <translation>In&amp;dkøbsliste…</translation>
    </message>
    <message>
        <source>S&amp;tash Report…</source>
        <translation>Garnlager&amp;rapport…</translation>
    </message>
    <message>
        <source>Nothing Was Taken From The Stash: %1</source>
        <translation>Intet blev taget fra garnlageret: %1</translation>
    </message>
    <message>
        <source>Nothing Was Taken From The Stash: No Quantity On Hand Is Recorded For The Yarns Of This Cloth. Enter What You Have On The Yarn Bank Page, In &quot;On Hand&quot;.</source>
        <translation>Intet blev taget fra garnlageret: der er ikke registreret nogen mængde på lager for dette stofs garn. Skriv, hvad du har, på siden Oplysninger om garn under &quot;På lager&quot;.</translation>
    </message>
    <message>
        <source>Take These From The Stash For %1?

%2</source>
        <translation>Tag dette fra garnlageret til %1?

%2</translation>
    </message>
    <message>
        <source>

There Is Not Enough Of These, So They Will Stop At 0:
%1</source>
        <translation>

Der er ikke nok af disse, så de stopper ved 0:
%1</translation>
    </message>
    <message>
        <source>

No Quantity Is Recorded For These, So Nothing Is Taken:
%1</source>
        <translation>

Der er ikke registreret nogen mængde for disse, så intet tages:
%1</translation>
    </message>
    <message>
        <source>Taken From The Stash. These Stopped At 0, So You Will Need More:
%1

Edit &gt; Undo Puts The Quantities Back.</source>
        <translation>Taget fra garnlageret. Disse stoppede ved 0, så du skal bruge mere:
%1

Rediger &gt; Fortryd lægger mængderne tilbage.</translation>
    </message>
</context>
<context>
    <name>StashLists</name>
    <message>
        <source>%1 - %2</source>
        <extracomment>column heading: %1 is what the column holds, %2 its unit, as &quot;Needed - lb&quot;</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>To Buy +%1%</source>
        <translation>At købe +%1%</translation>
    </message>
    <message>
        <source>To Buy</source>
        <translation>At købe</translation>
    </message>
    <message>
        <source>Too Large To Compute - Please Enter Fewer &quot;Metres Woven&quot;</source>
        <translation>For stort til at beregne - indtast færre &quot;vævede meter&quot;</translation>
    </message>
    <message>
        <source>Too Large To Compute - Please Enter Fewer &quot;Yards Woven&quot;</source>
        <translation>For stort til at beregne - indtast færre &quot;vævede yards&quot;</translation>
    </message>
    <message>
        <source>Yarn Needed For %1</source>
        <extracomment>%1 is a length of cloth with its unit, as &quot;10 Yards&quot;</extracomment>
        <translation>Garn til %1</translation>
    </message>
    <message>
        <source>Yarn</source>
        <translation>Garn</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farve</translation>
    </message>
    <message>
        <source>Needed</source>
        <translation>Skal bruges</translation>
    </message>
    <message>
        <source>On Hand</source>
        <translation>På lager</translation>
    </message>
    <message>
        <source>Put-Ups To Buy</source>
        <translation>Pakninger at købe</translation>
    </message>
    <message>
        <source>Cost To Buy</source>
        <translation>Pris at købe</translation>
    </message>
    <message>
        <source>Total To Buy:</source>
        <translation>I alt at købe:</translation>
    </message>
    <message>
        <source>Shopping List</source>
        <translation>Indkøbsliste</translation>
    </message>
    <message>
        <source>Put-Ups</source>
        <translation>Pakninger</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Pris</translation>
    </message>
    <message>
        <source>Phone: %1</source>
        <translation>Telefon: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>Total For %1:</source>
        <translation>I alt for %1:</translation>
    </message>
    <message>
        <source>Stash Report</source>
        <translation>Garnlagerrapport</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Leverandør</translation>
    </message>
    <message>
        <source>Counted</source>
        <extracomment>column heading: the day the yarn on hand was last counted</extracomment>
        <translation>Optalt</translation>
    </message>
    <message>
        <source>Total Value:</source>
        <translation>Samlet værdi:</translation>
    </message>
    <message>
        <source>No Supplier Recorded</source>
        <translation>Ingen leverandør registreret</translation>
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
        <translation>En anden har ændret mængden på lager af %1, siden du hentede den, så intet blev gemt.

Deres mængde nu: %2

Se på den, og indtast din igen, hvis den stadig er rigtig.</translation>
    </message>
    <message>
        <source>None Recorded</source>
        <translation>Ingen registreret</translation>
    </message>
    <message>
        <source>On Hand - Grams</source>
        <translation>På lager - gram</translation>
    </message>
    <message>
        <source>On Hand - Ounces</source>
        <translation>På lager - unser</translation>
    </message>
    <message>
        <source>On Hand - Kilograms</source>
        <translation>På lager - kilogram</translation>
    </message>
    <message>
        <source>On Hand - Pounds</source>
        <translation>På lager - pund</translation>
    </message>
    <message>
        <source>The &quot;On Hand&quot; Box Takes The Grams You Have Of This Yarn, From 0 To %1, Like %2 - &quot;%3&quot; Was Not Stored</source>
        <translation>Feltet &quot;På lager&quot; tager de gram, du har af dette garn, fra 0 til %1, fx %2 - &quot;%3&quot; blev ikke gemt</translation>
    </message>
    <message>
        <source>The &quot;On Hand&quot; Box Takes The Ounces You Have Of This Yarn, From 0 To %1, Like %2 - &quot;%3&quot; Was Not Stored</source>
        <translation>Feltet &quot;På lager&quot; tager de unser, du har af dette garn, fra 0 til %1, fx %2 - &quot;%3&quot; blev ikke gemt</translation>
    </message>
    <message>
        <source>The &quot;On Hand&quot; Box Takes The Kilograms You Have Of This Yarn, From 0 To %1, Like %2 - &quot;%3&quot; Was Not Stored</source>
        <translation>Feltet &quot;På lager&quot; tager de kilogram, du har af dette garn, fra 0 til %1, fx %2 - &quot;%3&quot; blev ikke gemt</translation>
    </message>
    <message>
        <source>The &quot;On Hand&quot; Box Takes The Pounds You Have Of This Yarn, From 0 To %1, Like %2 - &quot;%3&quot; Was Not Stored</source>
        <translation>Feltet &quot;På lager&quot; tager de pund, du har af dette garn, fra 0 til %1, fx %2 - &quot;%3&quot; blev ikke gemt</translation>
    </message>
    <message>
        <source>The Quantity On Hand Could Not Be Stored (%1) - Please Type It Again</source>
        <translation>Mængden på lager kunne ikke gemmes (%1) - skriv den igen</translation>
    </message>
</context>
<context>
    <name>StoredRows</name>
    <message>
        <source>No yarn database has been chosen.</source>
        <translation>Der er ikke valgt nogen garndatabase.</translation>
    </message>
    <message>
        <source>The yarn database %1 is missing.</source>
        <translation>Garndatabasen %1 mangler.</translation>
    </message>
    <message>
        <source>No Supplier Could Be Read</source>
        <translation>Ingen leverandør kunne læses</translation>
    </message>
    <message>
        <source>No Yarn Could Be Read</source>
        <translation>Intet garn kunne læses</translation>
    </message>
    <message>
        <source>The yarn database %1 cannot be opened: %2</source>
        <translation>Garndatabasen %1 kan ikke åbnes: %2</translation>
    </message>
    <message>
        <source>The Table %1 Could Not Be Read.</source>
        <extracomment>%1 is the table&apos;s stored name, Yarns or Suppliers</extracomment>
        <translation>Tabellen %1 kunne ikke læses.</translation>
    </message>
    <message>
        <source>The file %1 is not a yarn database: its table Yarns has too few columns.</source>
        <translation>Filen %1 er ikke en garndatabase: dens tabel Yarns har for få kolonner.</translation>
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
        <translation>Trenden har allerede 30 garner - fjern et, før du tilføjer et nyt</translation>
    </message>
    <message>
        <source>This Yarn Has A Yield Of 0 %1 - Please Correct Its Yield In The Yarn Information First</source>
        <translation>Dette garn har en løbelængde på 0 %1 - ret først dets løbelængde under Oplysninger om garn</translation>
    </message>
    <message>
        <source>The Length Of Warp Is 0 - Please Enter The &quot;%1 Woven&quot; On The List Of Materials Page, Or Start Again With Make New Fabric (Which Clears Every Yarn Of This Design)</source>
        <translation>Trendlængden er 0 - indtast &quot;Vævede %1&quot; på siden Materialeliste, eller begynd forfra med Nyt stof (som rydder alt garn i dette design)</translation>
    </message>
    <message>
        <source>The Ends Of The Pattern Repeat Would Come To More Than A Whole Number From -32768 To 32767 Can Hold - Please Enter Fewer Ends</source>
        <translation>Trendrapportens tråde ville blive flere, end et helt tal fra -32768 til 32767 kan rumme - indtast færre trendtråde</translation>
    </message>
    <message>
        <source>The Ends Times The Number Of Repeats Come To More Than A Whole Number From -32768 To 32767 Can Hold - Please Enter Fewer Ends</source>
        <translation>Trendtråde gange antal rapporter bliver mere, end et helt tal fra -32768 til 32767 kan rumme - indtast færre trendtråde</translation>
    </message>
    <message>
        <source>The Figures Of This Yarn Are Too Large To Compute - Please Check The Construction Of The Fabric</source>
        <translation>Dette garns tal er for store til at beregne - kontrollér stoffets opbygning</translation>
    </message>
    <message>
        <source>Removing This Yarn Would Leave More Ends In The Pattern Repeat Than A Whole Number From -32768 To 32767 Can Hold - Please Remove Another Yarn First</source>
        <translation>Hvis dette garn fjernes, bliver der flere trendtråde i rapporten, end et helt tal fra -32768 til 32767 kan rumme - fjern først et andet garn</translation>
    </message>
    <message>
        <source>Please Enter Number Of Ends In Text Box</source>
        <translation>Indtast antal trendtråde i tekstfeltet</translation>
    </message>
    <message>
        <source>Need To Enter Number</source>
        <translation>Indtast et tal</translation>
    </message>
    <message>
        <source>Please Select A Yarn From The List Before Adding It</source>
        <translation>Vælg et garn på listen, før du tilføjer det</translation>
    </message>
    <message>
        <source>Please Enter A Number Of Ends From -32768 To 32767</source>
        <translation>Indtast et antal trendtråde fra -32768 til 32767</translation>
    </message>
</context>
<context>
    <name>WeftOperations</name>
    <message>
        <source>The Weft Already Holds 30 Yarns - Please Remove One Before Adding Another</source>
        <translation>Islættet har allerede 30 garner - fjern et, før du tilføjer et nyt</translation>
    </message>
    <message>
        <source>The Weft Pattern Repeat Is 0 - Please Enter The Shots Of One Weft Repeat With &quot;Change Weft Repeat&quot; First</source>
        <translation>Islætrapporten er 0 - indtast først skuddene i én islætrapport med &quot;Ændr islætrapport&quot;</translation>
    </message>
    <message>
        <source>This Yarn Has A Yield Of 0 %1 - Please Correct Its Yield In The Yarn Information First</source>
        <translation>Dette garn har en løbelængde på 0 %1 - ret først dets løbelængde under Oplysninger om garn</translation>
    </message>
    <message>
        <source>The Figures Of This Yarn Are Too Large To Compute - Please Check The Construction Of The Fabric</source>
        <translation>Dette garns tal er for store til at beregne - kontrollér stoffets opbygning</translation>
    </message>
    <message>
        <source>Please Enter Number Of Weft Shots In Text Box</source>
        <translation>Indtast antal islætskud i tekstfeltet</translation>
    </message>
    <message>
        <source>Need To Enter Number</source>
        <translation>Indtast et tal</translation>
    </message>
    <message>
        <source>Please Select A Yarn From The List Before Adding It</source>
        <translation>Vælg et garn på listen, før du tilføjer det</translation>
    </message>
    <message>
        <source>Please Enter A Number Of Weft Shots From -32768 To 32767</source>
        <translation>Indtast et antal islætskud fra -32768 til 32767</translation>
    </message>
    <message>
        <source>Enter New Reed Width In Centimetres</source>
        <translation>Indtast ny vævebredde i centimeter</translation>
    </message>
    <message>
        <source>Current Reed Width = %1 cm</source>
        <translation>Nuværende vævebredde = %1 cm</translation>
    </message>
    <message>
        <source>Enter New Shots / Centimetre</source>
        <translation>Indtast nye skud / centimeter</translation>
    </message>
    <message>
        <source>Current Weft Shots / Centimetre = %1</source>
        <translation>Nuværende islætskud / centimeter = %1</translation>
    </message>
    <message>
        <source>Enter New Reed Width</source>
        <translation>Indtast ny vævebredde</translation>
    </message>
    <message>
        <source>Current Reed Width = %1</source>
        <translation>Nuværende vævebredde = %1</translation>
    </message>
    <message>
        <source>Enter New Pattern Repeat</source>
        <translation>Indtast ny rapport</translation>
    </message>
    <message>
        <source>Current Pattern Repeat = %1</source>
        <translation>Nuværende rapport = %1</translation>
    </message>
    <message>
        <source>Enter New Shots / Inch</source>
        <translation>Indtast nye skud / tomme</translation>
    </message>
    <message>
        <source>Current Weft Shots / Inch = %1</source>
        <translation>Nuværende islætskud / tomme = %1</translation>
    </message>
    <message>
        <source>The Reed Width Is 0, So The Weft Yarns Cannot Be Rescaled To A New One - Please Remove The Weft Yarns (Double-Click Each Row), Then Change The Reed Width And Add Them Again</source>
        <translation>Vævebredden er 0, så islætgarnet kan ikke omregnes til en ny - fjern islætgarnet (dobbeltklik på hver række), ændr så vævebredden, og tilføj det igen</translation>
    </message>
    <message>
        <source>The Weft Pattern Repeat Is 0, So The Weft Yarns Cannot Be Rescaled To A New One - Please Remove The Weft Yarns (Double-Click Each Row), Then Change The Weft Repeat And Add Them Again</source>
        <translation>Islætrapporten er 0, så islætgarnet kan ikke omregnes til en ny - fjern islætgarnet (dobbeltklik på hver række), ændr så islætrapporten, og tilføj det igen</translation>
    </message>
    <message>
        <source>The Weft Shots / %1 Are 0, So The Weft Yarns Cannot Be Rescaled To A New Value - Please Remove The Weft Yarns (Double-Click Each Row), Then Change The Weft Shots / %1 And Add Them Again</source>
        <translation>Islætskud / %1 er 0, så islætgarnet kan ikke omregnes til en ny værdi - fjern islætgarnet (dobbeltklik på hver række), ændr så islætskud / %1, og tilføj det igen</translation>
    </message>
    <message>
        <source>That Value Makes The Weft Figures Too Large To Compute - Please Enter Another</source>
        <translation>Den værdi gør islættets tal for store til at beregne - indtast en anden</translation>
    </message>
    <message>
        <source>Total Weft Shots (%1 ) Has To Equal Pattern Repeat (%2 )<byte value="xd"/>
Adjust Pattern Repeat Or Add Weft Yarns</source>
        <translation>Islætskud i alt (%1 ) skal være lig med rapporten (%2 )<byte value="xd"/>
Ret rapporten, eller tilføj islætgarn</translation>
    </message>
    <message>
        <source>Total Weft Shots (%1 ) Has To Equal Pattern Repeat (%2 )<byte value="xd"/>
Adjust Pattern Repeat Or Subtract Weft Yarns</source>
        <translation>Islætskud i alt (%1 ) skal være lig med rapporten (%2 )<byte value="xd"/>
Ret rapporten, eller fjern islætgarn</translation>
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
        <translation>&quot;%1&quot; i [%2] er ikke et trendtrådsnummer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a pick number.</source>
        <translation>&quot;%1&quot; i [%2] er ikke et skudnummer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a treadle number.</source>
        <translation>&quot;%1&quot; i [%2] er ikke et pedalnummer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a colour number.</source>
        <translation>&quot;%1&quot; i [%2] er ikke et farvenummer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a yarn number.</source>
        <translation>&quot;%1&quot; i [%2] er ikke et garnnummer.</translation>
    </message>
    <message>
        <source>End %1 is past the %2 the draft has.</source>
        <translation>Trendtråd %1 ligger ud over de %2, bindingstegningen har.</translation>
    </message>
    <message>
        <source>Pick %1 is past the %2 the draft has.</source>
        <translation>Skud %1 ligger ud over de %2, bindingstegningen har.</translation>
    </message>
    <message>
        <source>Treadle %1 is past the %2 the draft has.</source>
        <translation>Pedal %1 ligger ud over de %2, bindingstegningen har.</translation>
    </message>
    <message>
        <source>Colour %1 is past the %2 the draft has.</source>
        <translation>Farve %1 ligger ud over de %2, bindingstegningen har.</translation>
    </message>
    <message>
        <source>Yarn %1 is past the %2 the draft has.</source>
        <translation>Garn %1 ligger ud over de %2, bindingstegningen har.</translation>
    </message>
    <message>
        <source>End %1 is given twice in [%2].</source>
        <translation>Trendtråd %1 er angivet to gange i [%2].</translation>
    </message>
    <message>
        <source>Pick %1 is given twice in [%2].</source>
        <translation>Skud %1 er angivet to gange i [%2].</translation>
    </message>
    <message>
        <source>Treadle %1 is given twice in [%2].</source>
        <translation>Pedal %1 er angivet to gange i [%2].</translation>
    </message>
    <message>
        <source>Colour %1 is given twice in [%2].</source>
        <translation>Farve %1 er angivet to gange i [%2].</translation>
    </message>
    <message>
        <source>Yarn %1 is given twice in [%2].</source>
        <translation>Garn %1 er angivet to gange i [%2].</translation>
    </message>
    <message>
        <source>End %1 has &quot;%2&quot;, which is not a list of shaft numbers.</source>
        <translation>Trendtråd %1 har &quot;%2&quot;, som ikke er en liste over skaftnumre.</translation>
    </message>
    <message>
        <source>Pick %1 has &quot;%2&quot;, which is not a list of shaft numbers.</source>
        <translation>Skud %1 har &quot;%2&quot;, som ikke er en liste over skaftnumre.</translation>
    </message>
    <message>
        <source>Treadle %1 has &quot;%2&quot;, which is not a list of shaft numbers.</source>
        <translation>Pedal %1 har &quot;%2&quot;, som ikke er en liste over skaftnumre.</translation>
    </message>
    <message>
        <source>Pick %1 has &quot;%2&quot;, which is not a list of treadle numbers.</source>
        <translation>Skud %1 har &quot;%2&quot;, som ikke er en liste over pedalnumre.</translation>
    </message>
    <message>
        <source>End %1 names shaft %2, but the draft has %3 shafts.</source>
        <translation>Trendtråd %1 nævner skaft %2, men bindingstegningen har %3 skafter.</translation>
    </message>
    <message>
        <source>Pick %1 names shaft %2, but the draft has %3 shafts.</source>
        <translation>Skud %1 nævner skaft %2, men bindingstegningen har %3 skafter.</translation>
    </message>
    <message>
        <source>Treadle %1 names shaft %2, but the draft has %3 shafts.</source>
        <translation>Pedal %1 nævner skaft %2, men bindingstegningen har %3 skafter.</translation>
    </message>
    <message>
        <source>Pick %1 names treadle %2, but the draft has %3 treadles.</source>
        <translation>Skud %1 nævner pedal %2, men bindingstegningen har %3 pedaler.</translation>
    </message>
    <message>
        <source>The section name &quot;%1&quot; has no closing &quot;]&quot;.</source>
        <translation>Afsnitsnavnet &quot;%1&quot; har intet afsluttende &quot;]&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; stands before any section.</source>
        <translation>&quot;%1&quot; står før alle afsnit.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a key=value line.</source>
        <translation>&quot;%1&quot; i [%2] er ikke en linje af formen key=value.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be true or false.</source>
        <translation>&quot;%1&quot; skal være true eller false.</translation>
    </message>
    <message>
        <source>The number of ends must be a whole number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>Antallet af trendtråde skal være et helt tal fra %1 til %2, ikke &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>The number of picks must be a whole number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>Antallet af skud skal være et helt tal fra %1 til %2, ikke &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>End %1 is more than the %2 Ends Carvolin can take.</source>
        <translation>Trendtråd %1 er mere end de %2 trendtråde, Carvolin kan tage.</translation>
    </message>
    <message>
        <source>Pick %1 is more than the %2 Picks Carvolin can take.</source>
        <translation>Skud %1 er mere end de %2 skud, Carvolin kan tage.</translation>
    </message>
    <message>
        <source>Only RGB colours can be read, not &quot;%1&quot;.</source>
        <translation>Kun RGB-farver kan læses, ikke &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The colour range must be two numbers such as 0,255, not &quot;%1&quot;.</source>
        <translation>Farveområdet skal være to tal såsom 0,255, ikke &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The number of colours must be a whole number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>Antallet af farver skal være et helt tal fra %1 til %2, ikke &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Colour %1 must be three numbers, red, green and blue, not &quot;%2&quot;.</source>
        <translation>Farve %1 skal være tre tal, rød, grøn og blå, ikke &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Colour %1 has %2, outside the colour range %3 to %4.</source>
        <translation>Farve %1 har %2, uden for farveområdet %3 til %4.</translation>
    </message>
    <message>
        <source>Color=%1 names a colour, but the file has no colour table.</source>
        <translation>Color=%1 nævner en farve, men filen har ingen farvetabel.</translation>
    </message>
    <message>
        <source>The colour of [%1] must be a whole number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>Farven i [%1] skal være et helt tal fra %2 til %3, ikke &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>[%1] names colours, but the file has no colour table.</source>
        <translation>[%1] nævner farver, men filen har ingen farvetabel.</translation>
    </message>
    <message>
        <source>The colour of end %1 is &quot;%2&quot;, but the colour table has colours 1 to %3.</source>
        <translation>Farven på trendtråd %1 er &quot;%2&quot;, men farvetabellen har farverne 1 til %3.</translation>
    </message>
    <message>
        <source>The colour of pick %1 is &quot;%2&quot;, but the colour table has colours 1 to %3.</source>
        <translation>Farven på skud %1 er &quot;%2&quot;, men farvetabellen har farverne 1 til %3.</translation>
    </message>
    <message>
        <source>Yarn %1 has %2 yards per pound, which cannot be.</source>
        <translation>Garn %1 har %2 yards pr. pund, hvilket ikke kan passe.</translation>
    </message>
    <message>
        <source>The yarn of [%1] must be a whole number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>Garnet i [%1] skal være et helt tal fra %2 til %3, ikke &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>The yarn of end %1 is &quot;%2&quot;, but the yarn table has yarns 1 to %3.</source>
        <translation>Garnet på trendtråd %1 er &quot;%2&quot;, men garntabellen har garnerne 1 til %3.</translation>
    </message>
    <message>
        <source>The yarn of pick %1 is &quot;%2&quot;, but the yarn table has yarns 1 to %3.</source>
        <translation>Garnet på skud %1 er &quot;%2&quot;, men garntabellen har garnerne 1 til %3.</translation>
    </message>
    <message>
        <source>[%1] names yarns, but the file has no yarn table.</source>
        <translation>[%1] nævner garner, men filen har ingen garntabel.</translation>
    </message>
    <message>
        <source>The thickness of [%1] must be a number above 0, not &quot;%2&quot;.</source>
        <translation>Tykkelsen i [%1] skal være et tal over 0, ikke &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Units must be Decipoints, Inches or Centimeters, not &quot;%1&quot;.</source>
        <translation>Units skal være Decipoints, Inches eller Centimeters, ikke &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The spacing of [%1] must be a number above 0, not &quot;%2&quot;.</source>
        <translation>Afstanden i [%1] skal være et tal over 0, ikke &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The spacing of [%1] is too small: &quot;%2&quot; makes more than %3 threads an inch.</source>
        <translation>Afstanden i [%1] er for lille: &quot;%2&quot; giver mere end %3 tråde pr. tomme.</translation>
    </message>
    <message>
        <source>This is not a WIF file: it has no [WIF] section.</source>
        <translation>Dette er ikke en WIF-fil: den har intet afsnit [WIF].</translation>
    </message>
    <message>
        <source>The file has no [WEAVING] section, so the loom&apos;s shafts are not known.</source>
        <translation>Filen har intet afsnit [WEAVING], så vævens skafter kendes ikke.</translation>
    </message>
    <message>
        <source>[WEAVING] does not say how many shafts the loom has.</source>
        <translation>[WEAVING] siger ikke, hvor mange skafter væven har.</translation>
    </message>
    <message>
        <source>The number of shafts must be a whole number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>Antallet af skafter skal være et helt tal fra %1 til %2, ikke &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>The file has no [THREADING] section.</source>
        <translation>Filen har intet afsnit [THREADING].</translation>
    </message>
    <message>
        <source>The file has neither a [TREADLING] nor a [LIFTPLAN] section.</source>
        <translation>Filen har hverken et afsnit [TREADLING] eller [LIFTPLAN].</translation>
    </message>
    <message>
        <source>[WEAVING] does not say how many treadles the loom has.</source>
        <translation>[WEAVING] siger ikke, hvor mange pedaler væven har.</translation>
    </message>
    <message>
        <source>The number of treadles must be a whole number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>Antallet af pedaler skal være et helt tal fra %1 til %2, ikke &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>The draft has no warp ends.</source>
        <translation>Bindingstegningen har ingen trendtråde.</translation>
    </message>
    <message>
        <source>The draft has no weft picks.</source>
        <translation>Bindingstegningen har ingen islætskud.</translation>
    </message>
</context>
<context>
    <name>YarnCsv</name>
    <message>
        <source>The File Could Not Be Read As CSV. %1</source>
        <translation>Filen kunne ikke læses som CSV. %1</translation>
    </message>
    <message>
        <source>The File Is Empty. It Needs A First Row Naming The Columns, Then One Row Per Yarn.</source>
        <translation>Filen er tom. Den skal have en første række, der navngiver kolonnerne, og derefter én række pr. garn.</translation>
    </message>
    <message>
        <source>The First Row Of The File Names No &quot;Yarn Description&quot; Column. The First Row Must Name The Columns, For Example Yarn Description, Yield, Cost, Color.</source>
        <extracomment>the column names in quotes are the file&apos;s own, in English</extracomment>
        <translation>Filens første række navngiver ingen kolonne &quot;Yarn Description&quot;. Den første række skal navngive kolonnerne, for eksempel Yarn Description, Yield, Cost, Color.</translation>
    </message>
    <message>
        <source>The First Row Of The File Names No &quot;Yield&quot; Column. Every Yarn Needs Its Yield In Yards Per Pound.</source>
        <translation>Filens første række navngiver ingen kolonne &quot;Yield&quot;. Hvert garn skal have sin løbelængde i yards pr. pund.</translation>
    </message>
    <message>
        <source>It Has %1 Fields, But The First Row Names %2 Columns.</source>
        <translation>Den har %1 felter, men den første række navngiver %2 kolonner.</translation>
    </message>
    <message>
        <source>It Has No Yarn Description.</source>
        <translation>Den har ingen garnbeskrivelse.</translation>
    </message>
    <message>
        <source>It Has No Yield. Every Yarn Needs Its Yield In Yards Per Pound.</source>
        <translation>Den har ingen løbelængde. Hvert garn skal have sin løbelængde i yards pr. pund.</translation>
    </message>
    <message>
        <source>The Yield &quot;%1&quot; Is Not A Number.</source>
        <translation>Løbelængden &quot;%1&quot; er ikke et tal.</translation>
    </message>
    <message>
        <source>The Yield %1 Is Not A Number Of Yards Per Pound From 0 To 2147483647.</source>
        <translation>Løbelængden %1 er ikke et antal yards pr. pund fra 0 til 2147483647.</translation>
    </message>
    <message>
        <source>The Cost %1 Does Not Fit A Cost Per Pound.</source>
        <translation>Prisen %1 passer ikke til en pris pr. pund.</translation>
    </message>
    <message>
        <source>The Cost &quot;%1&quot; Is Not A Number.</source>
        <translation>Prisen &quot;%1&quot; er ikke et tal.</translation>
    </message>
    <message>
        <source>The Cost %1 Is Below Zero.</source>
        <translation>Prisen %1 er under nul.</translation>
    </message>
    <message>
        <source>The Swatch &quot;%1&quot; Is Not A Colour Written Like #1F4E79.</source>
        <translation>Farveprøven &quot;%1&quot; er ikke en farve skrevet som #1F4E79.</translation>
    </message>
    <message>
        <source>The On Hand &quot;%1&quot; Is Not A Weight In Pounds From 0 To %2.</source>
        <translation>På lager &quot;%1&quot; er ikke en vægt i pund fra 0 til %2.</translation>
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
        <translation>Tabellen %1 har ingen kolonne &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The table Yarns has its columns in another order.</source>
        <translation>Tabellen Yarns har sine kolonner i en anden rækkefølge.</translation>
    </message>
    <message>
        <source>The table Suppliers does not have &quot;SupplierName&quot; as its second column.</source>
        <translation>Tabellen Suppliers har ikke &quot;SupplierName&quot; som sin anden kolonne.</translation>
    </message>
    <message>
        <source>Suppliers has no column &quot;%1&quot;.</source>
        <translation>Suppliers har ingen kolonne &quot;%1&quot;.</translation>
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
        <translation>Garndatabasen %1 er beskadiget.
Carvolin viser det garn og de leverandører, der kunne læses, markeret som kun læsning, og ændrer ikke filen.
For at få hele din garnbank tilbage skal du lukke Carvolin, lægge en kopi af filen fra din sikkerhedskopi på dens plads og starte Carvolin igen.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is In Use By Another Program.
Close That Program Or Wait Until It Has Finished, Then Open The Yarn Bank, Supplier, Weft Or Warp Page Again: Carvolin Tries Again Each Time.</source>
        <translation>Garndatabasen %1 bruges af et andet program.
Luk det program, eller vent, til det er færdigt, og åbn så siden Oplysninger om garn, Oplysninger om leverandører, Islæt eller Trend igen: Carvolin prøver igen hver gang.</translation>
    </message>
    <message>
        <source>The File %1 Is Not A Yarn Database.
Carvolin Has Not Changed It; The Yarn Bank And The Supplier List Stay Empty. Move The File Away And Start Carvolin Again To Get A New Yarn Database.</source>
        <translation>Filen %1 er ikke en garndatabase.
Carvolin har ikke ændret den; garnbanken og leverandørlisten forbliver tomme. Flyt filen væk, og start Carvolin igen for at få en ny garndatabase.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is Damaged, So Carvolin Will Not Change It: Nothing Can Be Added, Edited Or Deleted.
Put A Copy Of The File From Your Backup In Its Place And Start Carvolin Again To Make Changes.</source>
        <translation>Garndatabasen %1 er beskadiget, så Carvolin ændrer den ikke: intet kan tilføjes, redigeres eller slettes.
Læg en kopi af filen fra din sikkerhedskopi på dens plads, og start Carvolin igen for at lave ændringer.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Refused It. Try Again; If It Keeps Failing, Ask Whoever Looks After The Server.</source>
        <translation>Garnbankserveren %1 afviste det. Prøv igen; hvis det bliver ved med at mislykkes, så spørg den, der passer serveren.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is Read Only. Make The File Writable For Your User (In Its Properties, Or With chmod u+w), Then Try Again.</source>
        <translation>Garndatabasen %1 er skrivebeskyttet. Gør filen skrivbar for din bruger (under dens egenskaber eller med chmod u+w), og prøv igen.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is In Use By Another Program. Close That Program Or Wait Until It Has Finished, Then Try Again.</source>
        <translation>Garndatabasen %1 bruges af et andet program. Luk det program, eller vent, til det er færdigt, og prøv igen.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is Damaged. Put A Copy Of The File From Your Backup In Its Place And Start Carvolin Again.</source>
        <translation>Garndatabasen %1 er beskadiget. Læg en kopi af filen fra din sikkerhedskopi på dens plads, og start Carvolin igen.</translation>
    </message>
    <message>
        <source>The Disk That Holds The Yarn Database %1 Is Full. Make Room On It, Then Try Again.</source>
        <translation>Disken med garndatabasen %1 er fuld. Skaf plads på den, og prøv igen.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Cannot Be Reached. Check That The File And Its Folder Are There And That You May Write To Both, Then Try Again.</source>
        <translation>Garndatabasen %1 kan ikke nås. Kontrollér, at filen og dens mappe findes, og at du må skrive i begge, og prøv igen.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Reported An Error. Try Again; If It Keeps Failing, Close Carvolin And Put A Copy Of The File From Your Backup In Its Place.</source>
        <translation>Garndatabasen %1 meldte en fejl. Prøv igen; hvis det bliver ved med at mislykkes, så luk Carvolin, og læg en kopi af filen fra din sikkerhedskopi på dens plads.</translation>
    </message>
</context>
<context>
    <name>YarnDatabaseLocation</name>
    <message>
        <source>There is no line of column names.</source>
        <translation>Der er ingen linje med kolonnenavne.</translation>
    </message>
    <message>
        <source>A line has %1 fields for %2 columns.</source>
        <translation>En linje har %1 felter til %2 kolonner.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kan ikke læses.</translation>
    </message>
    <message>
        <source>The starter yield &quot;%1&quot; is not a number.</source>
        <translation>Startgarnets løbelængde &quot;%1&quot; er ikke et tal.</translation>
    </message>
    <message>
        <source>The starter cost &quot;%1&quot; is not a number.</source>
        <translation>Startgarnets pris &quot;%1&quot; er ikke et tal.</translation>
    </message>
    <message>
        <source>The starter yarns have an unknown column &quot;%1&quot;.</source>
        <translation>Startgarnet har en ukendt kolonne &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The yarn database %1 cannot be used.
%2
The yarn bank and the supplier list stay empty; the file has not been changed.</source>
        <translation>Garndatabasen %1 kan ikke bruges.
%2
Garnbanken og leverandørlisten forbliver tomme; filen er ikke ændret.</translation>
    </message>
    <message>
        <source>No folder could be made to keep the yarn database in (%1).
The yarn bank and the supplier list stay empty.</source>
        <translation>Der kunne ikke oprettes en mappe til garndatabasen (%1).
Garnbanken og leverandørlisten forbliver tomme.</translation>
    </message>
    <message>
        <source>Your Yarn Database %1 Is In The Build Folder, Where Cleaning Or Removing The Build Would Take It, So It Has Been Copied To %2.
Carvolin Uses The Copy From Now On; The File In The Build Folder Is Left As It Was. Keep Your Backups Of The Copy.</source>
        <translation>Din garndatabase %1 ligger i byggemappen, hvor den ville forsvinde, hvis bygget ryddes eller fjernes, så den er kopieret til %2.
Carvolin bruger kopien fra nu af; filen i byggemappen er ikke rørt. Tag dine sikkerhedskopier af kopien.</translation>
    </message>
    <message>
        <source>Your Yarn Database %1 Is In A Folder Where Carvolin May Not Make Changes, So It Has Been Copied To %2.
Carvolin Uses The Copy From Now On; The File Beside The Program Is Left As It Was. Keep Your Backups Of The Copy.</source>
        <translation>Din garndatabase %1 ligger i en mappe, hvor Carvolin ikke må lave ændringer, så den er kopieret til %2.
Carvolin bruger kopien fra nu af; filen ved siden af programmet er ikke rørt. Tag dine sikkerhedskopier af kopien.</translation>
    </message>
    <message>
        <source>Your Yarn Database %1 Could Not Be Copied To %2, So Carvolin Uses It Where It Is, In The Build Folder, Where Cleaning Or Removing The Build Would Take It.
Make Room In %3, Then Start Carvolin Again.</source>
        <translation>Din garndatabase %1 kunne ikke kopieres til %2, så Carvolin bruger den, hvor den er, i byggemappen, hvor den ville forsvinde, hvis bygget ryddes eller fjernes.
Skaf plads i %3, og start Carvolin igen.</translation>
    </message>
    <message>
        <source>Your Yarn Database %1 Could Not Be Copied To %2, So Carvolin Reads It Where It Is And Cannot Save Changes To It.
Make Room In %3 Or Make The Program&apos;s Folder Writable, Then Start Carvolin Again.</source>
        <translation>Din garndatabase %1 kunne ikke kopieres til %2, så Carvolin læser den, hvor den er, og kan ikke gemme ændringer i den.
Skaf plads i %3, eller gør programmets mappe skrivbar, og start Carvolin igen.</translation>
    </message>
    <message>
        <source>The yarn database %1 could not be made.
%2
The yarn bank and the supplier list stay empty.</source>
        <translation>Garndatabasen %1 kunne ikke oprettes.
%2
Garnbanken og leverandørlisten forbliver tomme.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Det er ikke en fil.</translation>
    </message>
    <message>
        <source>It cannot be opened: %1</source>
        <translation>Den kan ikke åbnes: %1</translation>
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
        <translation>Stoffet som vævet; piletasterne og Page Up og Page Down flytter langs det</translation>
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
        <translation>Angiv stoffets grundopbygning</translation>
    </message>
    <message>
        <source>Construction</source>
        <translation>Opbygning</translation>
    </message>
    <message>
        <source>Note: See Instructions for clarification of each item - Click on Instructions above</source>
        <translation>Bemærk: Hvert punkt forklares i vejledningen - klik på Vejledning ovenfor</translation>
    </message>
    <message>
        <source>Warp:</source>
        <translation>Trend:</translation>
    </message>
    <message>
        <source>Weft:</source>
        <translation>Islæt:</translation>
    </message>
    <message>
        <source>Warp Pattern Repeat:</source>
        <translation>Trendrapport:</translation>
    </message>
    <message>
        <source>Number of Repeats of Warp Pattern:</source>
        <translation>Antal trendrapporter:</translation>
    </message>
    <message>
        <source>Estimate of Warp Waste -  Yarn That Cannot Be Woven - Inches</source>
        <translation>Anslået trendspild - garn der ikke kan væves - tommer</translation>
    </message>
    <message>
        <source>Length of Warp - Yards:</source>
        <translation>Trendlængde - yards:</translation>
    </message>
    <message>
        <source>Reed Width - Width of Yarn In Reed - Inches:</source>
        <translation>Vævebredde - bredde i kammen - tommer:</translation>
    </message>
    <message>
        <source>Weft Pattern Repeat - Number of Weft Shots in 1 Repeat:</source>
        <translation>Islætrapport - antal skud i 1 rapport:</translation>
    </message>
    <message>
        <source>Number Of Weft Shots / Inch - Picks / Inch:</source>
        <translation>Antal islætskud / tomme - skud / tomme:</translation>
    </message>
    <message>
        <source>File Read:</source>
        <translation>Åbnet fil:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Næste</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hovedmenu</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Hovedmenu - vælg for at fortsætte</translation>
    </message>
    <message>
        <source>Estimate of Warp Waste -  Yarn That Cannot Be Woven - %1</source>
        <translation>Anslået trendspild - garn der ikke kan væves - %1</translation>
    </message>
    <message>
        <source>Length of Warp - %1:</source>
        <translation>Trendlængde - %1:</translation>
    </message>
    <message>
        <source>Reed Width - Width of Yarn In Reed - %1:</source>
        <translation>Vævebredde - bredde i kammen - %1:</translation>
    </message>
    <message>
        <source>Number Of Weft Shots / %1 - Picks / %1:</source>
        <translation>Antal islætskud / %1 - skud / %1:</translation>
    </message>
    <message>
        <source>Check The Construction</source>
        <translation>Kontrollér opbygningen</translation>
    </message>
    <message>
        <source>Enter Weft Information</source>
        <translation>Angiv islættet</translation>
    </message>
    <message>
        <source>The Yarns Of The Draft Could Not Be Added - %1</source>
        <translation>Bindingstegningens garn kunne ikke tilføjes - %1</translation>
    </message>
</context>
<context>
    <name>carvolin::ConverterPage</name>
    <message>
        <source>Cotton Count:</source>
        <translation>Bomuldsnummer (Ne):</translation>
    </message>
    <message>
        <source>Worsted Count:</source>
        <translation>Kamgarnsnummer:</translation>
    </message>
    <message>
        <source>Wool Run:</source>
        <translation>Uldnummer (run):</translation>
    </message>
    <message>
        <source>Lea and Cut:</source>
        <translation>Hørnummer (lea):</translation>
    </message>
    <message>
        <source>Ply / Grains:</source>
        <translation>Tråde / grain:</translation>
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
        <translation>Meter / kilogram: </translation>
    </message>
    <message>
        <source>Yarn Size Converter</source>
        <translation>Omregning af garnnummer</translation>
    </message>
    <message>
        <source>Convert Yarn Size </source>
        <translation>Omregn garnnummer </translation>
    </message>
    <message>
        <source>Use Yield</source>
        <translation>Brug løbelængden</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hovedmenu</translation>
    </message>
    <message>
        <source>Type a size in any box and press Enter.
Cotton, Lea, Metric: count / ply (20/2).
All the others: ply / count (2/20).</source>
        <translation>Skriv et garnnummer i et felt og tryk Enter.
Bomuld, lea, metrisk: nummer / tråde (20/2).
Alle de andre: tråde / nummer (2/20).</translation>
    </message>
</context>
<context>
    <name>carvolin::DesignDocument</name>
    <message>
        <source>The Design Was Saved, But Its Draft Could Not Be Written To %1 (%2).<byte value="xd"/>
Please Save The Design Again In Another Folder.</source>
        <translation>Designet blev gemt, men dets bindingstegning kunne ikke skrives til %1 (%2).<byte value="xd"/>
Gem designet igen i en anden mappe.</translation>
    </message>
    <message>
        <source>The Draft Kept Beside The Design, %1, Cannot Be Read.<byte value="xd"/>
%2<byte value="xd"/>
The Design Is Shown Without Its Draft.</source>
        <translation>Bindingstegningen, der gemmes ved siden af designet, %1, kan ikke læses.<byte value="xd"/>
%2<byte value="xd"/>
Designet vises uden sin bindingstegning.</translation>
    </message>
    <message>
        <source>Save Fabric Data</source>
        <translation>Gem stofdata</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 findes allerede.<byte value="xd"/>
Vil du erstatte den?</translation>
    </message>
    <message>
        <source>Read Fabric Data</source>
        <translation>Åbn stofdata</translation>
    </message>
    <message>
        <source>This Fabric File Can No Longer Be Found:
%1
It Has Been Taken Off The List Of Recent Designs. Use Read File To Look For It Elsewhere.</source>
        <translation>Denne stoffil kan ikke længere findes:
%1
Den er fjernet fra listen over seneste designs. Brug Åbn fil for at lede efter den et andet sted.</translation>
    </message>
    <message>
        <source>Recover The Fabric You Were Working On?
%1, Last Changed %2</source>
        <translation>Vil du gendanne det stof, du arbejdede på?
%1, sidst ændret %2</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Gendan</translation>
    </message>
    <message>
        <source>Save Changes To This Fabric?</source>
        <translation>Gem ændringerne i dette stof?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <extracomment>the name of a design not yet saved</extracomment>
        <translation>Unavngivet</translation>
    </message>
</context>
<context>
    <name>carvolin::DraftCanvas</name>
    <message>
        <source>Threading</source>
        <translation>Sølning</translation>
    </message>
    <message>
        <source>Tie-Up</source>
        <translation>Opbinding</translation>
    </message>
    <message>
        <source>Liftplan</source>
        <translation>Løfteplan</translation>
    </message>
    <message>
        <source>Treadling</source>
        <translation>Trædning</translation>
    </message>
    <message>
        <source>End %1, shaft %2, threaded</source>
        <translation>Trendtråd %1, skaft %2, søllet</translation>
    </message>
    <message>
        <source>End %1, shaft %2, not threaded</source>
        <translation>Trendtråd %1, skaft %2, ikke søllet</translation>
    </message>
    <message>
        <source>Treadle %1, shaft %2, tied</source>
        <translation>Pedal %1, skaft %2, bundet</translation>
    </message>
    <message>
        <source>Treadle %1, shaft %2, not tied</source>
        <translation>Pedal %1, skaft %2, ikke bundet</translation>
    </message>
    <message>
        <source>Pick %1, shaft %2, lifted</source>
        <translation>Skud %1, skaft %2, løftet</translation>
    </message>
    <message>
        <source>Pick %1, shaft %2, not lifted</source>
        <translation>Skud %1, skaft %2, ikke løftet</translation>
    </message>
    <message>
        <source>Pick %1, treadle %2, pressed</source>
        <translation>Skud %1, pedal %2, trådt</translation>
    </message>
    <message>
        <source>Pick %1, treadle %2, not pressed</source>
        <translation>Skud %1, pedal %2, ikke trådt</translation>
    </message>
    <message>
        <source>End %1, yarn %2</source>
        <translation>Trendtråd %1, garn %2</translation>
    </message>
    <message>
        <source>End %1, yarn no yarn</source>
        <translation>Trendtråd %1, intet garn</translation>
    </message>
    <message>
        <source>Pick %1, yarn %2</source>
        <translation>Skud %1, garn %2</translation>
    </message>
    <message>
        <source>Pick %1, yarn no yarn</source>
        <translation>Skud %1, intet garn</translation>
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
        <translation>&amp;Eksportér WIF…</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Bindingstegning</translation>
    </message>
    <message>
        <source>&amp;Print Draft…</source>
        <translation>&amp;Udskriv bindingstegning…</translation>
    </message>
    <message>
        <source>Save Draft As P&amp;DF…</source>
        <translation>Gem bindingstegning som P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Fortryd</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gentag</translation>
    </message>
    <message>
        <source>&amp;Threads</source>
        <translation>&amp;Tråde</translation>
    </message>
    <message>
        <source>Insert Ends</source>
        <translation>Indsæt trendtråde</translation>
    </message>
    <message>
        <source>Insert Picks</source>
        <translation>Indsæt skud</translation>
    </message>
    <message>
        <source>How Many Ends To Insert Before The Cursor?</source>
        <translation>Hvor mange trendtråde skal indsættes før markøren?</translation>
    </message>
    <message>
        <source>How Many Picks To Insert Before The Cursor?</source>
        <translation>Hvor mange skud skal indsættes før markøren?</translation>
    </message>
    <message>
        <source>Delete Ends</source>
        <translation>Slet trendtråde</translation>
    </message>
    <message>
        <source>Delete Picks</source>
        <translation>Slet skud</translation>
    </message>
    <message>
        <source>How Many Ends To Delete From The Cursor?</source>
        <translation>Hvor mange trendtråde skal slettes fra markøren?</translation>
    </message>
    <message>
        <source>How Many Picks To Delete From The Cursor?</source>
        <translation>Hvor mange skud skal slettes fra markøren?</translation>
    </message>
    <message>
        <source>Insert &amp;Ends…</source>
        <translation>Indsæt &amp;trendtråde…</translation>
    </message>
    <message>
        <source>&amp;Delete Ends…</source>
        <translation>&amp;Slet trendtråde…</translation>
    </message>
    <message>
        <source>Insert &amp;Picks…</source>
        <translation>Indsæt s&amp;kud…</translation>
    </message>
    <message>
        <source>De&amp;lete Picks…</source>
        <translation>Slet sk&amp;ud…</translation>
    </message>
    <message>
        <source>&amp;Repeat Selection…</source>
        <translation>&amp;Gentag markeringen…</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Gentag</translation>
    </message>
    <message>
        <source>How Many Times In All Should The Selection Be Laid?</source>
        <translation>Hvor mange gange i alt skal markeringen lægges?</translation>
    </message>
    <message>
        <source>Re&amp;verse Selection</source>
        <translation>&amp;Vend markeringen</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Vend</translation>
    </message>
    <message>
        <source>&amp;Mirror Selection Into A Point</source>
        <translation>S&amp;pejl markeringen til en spids</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spejl</translation>
    </message>
    <message>
        <source>&amp;Straight Draw</source>
        <translation>&amp;Lige sølning</translation>
    </message>
    <message>
        <source>P&amp;oint Draw</source>
        <translation>Spi&amp;dssølning</translation>
    </message>
    <message>
        <source>Rose&amp;path</source>
        <translation>&amp;Rosengang</translation>
    </message>
    <message>
        <source>&amp;Treadle As Drawn In</source>
        <translation>Træd s&amp;om sølningen</translation>
    </message>
    <message>
        <source>Treadle As Drawn In</source>
        <translation>Træd som sølningen</translation>
    </message>
    <message>
        <source>&amp;Copy Warp Yarns To Weft</source>
        <translation>Kop&amp;iér trendgarnet til islættet</translation>
    </message>
    <message>
        <source>Copy Warp Yarns</source>
        <translation>Kopiér trendgarnet</translation>
    </message>
    <message>
        <source>Thread &amp;As Treadled</source>
        <translation>Sølni&amp;ng som trædningen</translation>
    </message>
    <message>
        <source>Thread As Treadled</source>
        <translation>Sølning som trædningen</translation>
    </message>
    <message>
        <source>&amp;Loom</source>
        <translation>&amp;Væv</translation>
    </message>
    <message>
        <source>Use A &amp;Liftplan</source>
        <translation>Brug &amp;løfteplan</translation>
    </message>
    <message>
        <source>Liftplan</source>
        <translation>Løfteplan</translation>
    </message>
    <message>
        <source>Tie-Up</source>
        <translation>Opbinding</translation>
    </message>
    <message>
        <source>&amp;Sinking Shed</source>
        <translation>&amp;Synkende skel</translation>
    </message>
    <message>
        <source>Shed</source>
        <extracomment>the name of the step that turns the shed rising or sinking, in its messages</extracomment>
        <translation>Skel</translation>
    </message>
    <message>
        <source>Se&amp;veral Treadles A Pick</source>
        <translation>&amp;Flere pedaler pr. skud</translation>
    </message>
    <message>
        <source>S&amp;hafts:</source>
        <translation>S&amp;kafter:</translation>
    </message>
    <message>
        <source>T&amp;readles:</source>
        <translation>&amp;Pedaler:</translation>
    </message>
    <message>
        <source>Shafts</source>
        <translation>Skafter</translation>
    </message>
    <message>
        <source>Treadles</source>
        <translation>Pedaler</translation>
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
        <translation>Trendtråd 1 til &amp;højre</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;ind</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom &amp;ud</translation>
    </message>
    <message>
        <source>&amp;Check Floats Longer Than</source>
        <translation>&amp;Kontrollér floteringer længere end</translation>
    </message>
    <message>
        <source>Float Limit</source>
        <translation>Længste flotering</translation>
    </message>
    <message>
        <source>Float Limit Unit</source>
        <translation>Enhed for længste flotering</translation>
    </message>
    <message>
        <source>Threads</source>
        <extracomment>the unit a float&apos;s length is given in: a count of threads</extracomment>
        <translation>Tråde</translation>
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
        <translation>Floteringer over &amp;grænsen:</translation>
    </message>
    <message>
        <source>Cloth Cost</source>
        <translation>Stoffets pris</translation>
    </message>
    <message>
        <source>Please Enter A Whole Number Of 1 Or More</source>
        <translation>Indtast et helt tal på 1 eller mere</translation>
    </message>
    <message>
        <source>Paint Yarn</source>
        <translation>Mal med garn</translation>
    </message>
    <message>
        <source>(Choose Threads, No Painting)</source>
        <translation>(Vælg tråde, ingen maling)</translation>
    </message>
    <message>
        <source>Longest warp float: %1 picks, at end %2.</source>
        <translation>Længste trendflotering: %1 skud, ved trendtråd %2.</translation>
    </message>
    <message>
        <source>Longest weft float: %1 ends, at pick %2.</source>
        <translation>Længste islætflotering: %1 trendtråde, ved skud %2.</translation>
    </message>
    <message>
        <source>Longest warp float: %1 picks (%2 cm), at end %3.</source>
        <translation>Længste trendflotering: %1 skud (%2 cm), ved trendtråd %3.</translation>
    </message>
    <message>
        <source>Longest weft float: %1 ends (%2 cm), at pick %3.</source>
        <translation>Længste islætflotering: %1 trendtråde (%2 cm), ved skud %3.</translation>
    </message>
    <message>
        <source>Longest warp float: %1 picks (%2 in), at end %3.</source>
        <translation>Længste trendflotering: %1 skud (%2 tm), ved trendtråd %3.</translation>
    </message>
    <message>
        <source>Longest weft float: %1 ends (%2 in), at pick %3.</source>
        <translation>Længste islætflotering: %1 trendtråde (%2 tm), ved skud %3.</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… og %1 mere</translation>
    </message>
    <message>
        <source>No float is over the limit.</source>
        <translation>Ingen flotering er over grænsen.</translation>
    </message>
    <message>
        <source>Cloth Costs %1 A Metre (Weft And Warp)</source>
        <translation>Stoffet koster %1 pr. meter (islæt og trend)</translation>
    </message>
    <message>
        <source>Cloth Costs %1 A Yard (Weft And Warp)</source>
        <translation>Stoffet koster %1 pr. yard (islæt og trend)</translation>
    </message>
    <message>
        <source>Start From A Straight Draw And A Plain Tie-Up?
Yes: A Straight Draw, Each Treadle Tied To One Shaft, Treadled Straight.
No: An Empty Draft: No End Threaded, Nothing Tied Up Or Treadled.</source>
        <translation>Begynd med en lige sølning og en enkel opbinding?
Ja: En lige sølning, hver pedal bundet til ét skaft, trådt lige.
Nej: En tom bindingstegning: ingen trendtråd søllet, intet bundet op eller trådt.</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Ny bindingstegning</translation>
    </message>
    <message>
        <source>Please Enter A Whole Number From 1 To %1</source>
        <translation>Indtast et helt tal fra 1 til %1</translation>
    </message>
    <message>
        <source>How Many Ends (1 To %1; Offered: %2)</source>
        <translation>Hvor mange trendtråde (1 til %1; foreslået: %2)</translation>
    </message>
    <message>
        <source>How Many Picks (1 To %1; Offered: %2)</source>
        <translation>Hvor mange skud (1 til %1; foreslået: %2)</translation>
    </message>
    <message>
        <source>How Many Shafts (1 To %1; Offered: %2)</source>
        <translation>Hvor mange skafter (1 til %1; foreslået: %2)</translation>
    </message>
    <message>
        <source>How Many Treadles (1 To %1; Offered: %2)</source>
        <translation>Hvor mange pedaler (1 til %1; foreslået: %2)</translation>
    </message>
    <message>
        <source>Save Draft As PDF</source>
        <translation>Gem bindingstegning som PDF</translation>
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
        <translation>Bindingstegningens garn</translation>
    </message>
    <message>
        <source>Choose The Yarn From The Yarn Bank For Each Yarn Of The Draft (%1 Ends, %2 Picks). The Guess Is By Name, Else By The Nearest Colour.</source>
        <translation>Vælg garnet fra garnbanken for hvert garn i bindingstegningen (%1 trendtråde, %2 skud). Forslaget er efter navn, ellers efter den nærmeste farve.</translation>
    </message>
    <message>
        <source>Choose The Yarn From The Yarn Bank For Each Yarn Of The Draft &quot;%1&quot; (%2 Ends, %3 Picks). The Guess Is By Name, Else By The Nearest Colour.</source>
        <translation>Vælg garnet fra garnbanken for hvert garn i bindingstegningen &quot;%1&quot; (%2 trendtråde, %3 skud). Forslaget er efter navn, ellers efter den nærmeste farve.</translation>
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
        <translation>Trendtråde eller skud</translation>
    </message>
    <message>
        <source>Yarn From The Yarn Bank</source>
        <translation>Garn fra garnbanken</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Islæt</translation>
    </message>
    <message>
        <source>%1 Ends</source>
        <translation>%1 trendtråde</translation>
    </message>
    <message>
        <source>%1 Picks</source>
        <translation>%1 skud</translation>
    </message>
    <message>
        <source>Yarn From The Yarn Bank For %1</source>
        <translation>Garn fra garnbanken til %1</translation>
    </message>
    <message>
        <source>&amp;Add To Yarn Bank</source>
        <translation>&amp;Føj til garnbanken</translation>
    </message>
    <message>
        <source>Add the chosen row&apos;s yarn of the draft to the yarn bank</source>
        <translation>Føj den valgte rækkes garn fra bindingstegningen til garnbanken</translation>
    </message>
    <message>
        <source>&amp;Use These Yarns</source>
        <translation>&amp;Brug dette garn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>(Choose A Yarn)</source>
        <translation>(Vælg et garn)</translation>
    </message>
    <message>
        <source>Please Choose The Row Of The Yarn To Add To The Yarn Bank.</source>
        <translation>Vælg rækken med det garn, der skal føjes til garnbanken.</translation>
    </message>
    <message>
        <source>The Draft Does Not Give The %2 Of %1.<byte value="xd"/>
Please Enter Its %2:</source>
        <translation>Bindingstegningen angiver ikke %2 for %1.<byte value="xd"/>
Indtast %2:</translation>
    </message>
    <message>
        <source>Add To Yarn Bank</source>
        <translation>Føj til garnbanken</translation>
    </message>
    <message>
        <source>The %2 Must Be A Whole Number Above 0, Not &quot;%1&quot;.<byte value="xd"/>
The Yarn Was Not Added.</source>
        <translation>%2 skal være et helt tal over 0, ikke &quot;%1&quot;.<byte value="xd"/>
Garnet blev ikke tilføjet.</translation>
    </message>
    <message>
        <source>%1 Could Not Be Added To The Yarn Bank (%2).<byte value="xd"/>
The Yarn Bank Is As It Was.</source>
        <translation>%1 kunne ikke føjes til garnbanken (%2).<byte value="xd"/>
Garnbanken er som før.</translation>
    </message>
    <message>
        <source>Please Choose A Yarn From The Yarn Bank For %1, Or Add It To The Yarn Bank.</source>
        <translation>Vælg et garn fra garnbanken til %1, eller føj det til garnbanken.</translation>
    </message>
    <message>
        <source>Check The Construction Of The Draft And Click Next</source>
        <translation>Kontrollér bindingstegningens opbygning og klik på Næste</translation>
    </message>
    <message>
        <source>Enter The Length Of Warp And The Warp Waste For The Draft</source>
        <translation>Angiv trendlængden og trendspildet for bindingstegningen</translation>
    </message>
</context>
<context>
    <name>carvolin::FabricPreviewWindow</name>
    <message>
        <source>Fabric Preview</source>
        <translation>Forhåndsvisning af stoffet</translation>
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
        <translation>&amp;Tilpas bredden</translation>
    </message>
    <message>
        <source>The whole width of the warp in the window</source>
        <translation>Hele trendens bredde i vinduet</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Faktisk størrelse</translation>
    </message>
    <message>
        <source>An inch of cloth an inch on this screen</source>
        <translation>En tomme stof er en tomme på denne skærm</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;ind</translation>
    </message>
    <message>
        <source>Closer (Ctrl++)</source>
        <translation>Tættere på (Ctrl++)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom &amp;ud</translation>
    </message>
    <message>
        <source>Further away (Ctrl+-)</source>
        <translation>Længere væk (Ctrl+-)</translation>
    </message>
    <message>
        <source>&amp;Ruler:</source>
        <translation>&amp;Lineal:</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Lineal</translation>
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
        <translation>F&amp;arver:</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farver</translation>
    </message>
    <message>
        <source>Of The Yarns Chosen</source>
        <translation>Det valgte garns</translation>
    </message>
    <message>
        <source>Of The Draft</source>
        <translation>Bindingstegningens</translation>
    </message>
    <message>
        <source>&amp;Save Picture…</source>
        <translation>&amp;Gem billede…</translation>
    </message>
    <message>
        <source>Write the cloth to a PNG picture</source>
        <translation>Skriv stoffet til et PNG-billede</translation>
    </message>
    <message>
        <source>&amp;Draft Editor</source>
        <translation>&amp;Bindingstegning</translation>
    </message>
    <message>
        <source>Draw and change the draft the cloth is woven from</source>
        <translation>Tegn og ændr den bindingstegning, stoffet væves efter</translation>
    </message>
    <message>
        <source>&amp;Yarns:</source>
        <translation>G&amp;arn:</translation>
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
        <translation>ingen farve</translation>
    </message>
    <message>
        <source>Warp: %1 - %2 - %3 of the warp</source>
        <extracomment>%1 is the yarn, %2 its colour, %3 its share, as &quot;12.5%&quot;</extracomment>
        <translation>Trend: %1 - %2 - %3 af trenden</translation>
    </message>
    <message>
        <source>Weft: %1 - %2 - %3 of the weft</source>
        <translation>Islæt: %1 - %2 - %3 af islættet</translation>
    </message>
    <message>
        <source>The design&apos;s yarns are no longer the draft&apos;s: the draft is drawn in its own colours</source>
        <translation>Designets garn er ikke længere bindingstegningens: bindingstegningen er tegnet i sine egne farver</translation>
    </message>
    <message>
        <source>Shown at %1% of actual size, the whole width</source>
        <translation>Vist i %1% af faktisk størrelse, hele bredden</translation>
    </message>
    <message>
        <source>Shown at %1% of actual size</source>
        <translation>Vist i %1% af faktisk størrelse</translation>
    </message>
    <message>
        <source>Size Of The Picture In Pixels, Width x Height (For Example 1200 x 800):</source>
        <translation>Billedets størrelse i pixel, bredde x højde (for eksempel 1200 x 800):</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Gem billede</translation>
    </message>
    <message>
        <source>The Size Of The Picture Must Be Two Whole Numbers From 16 To 10000, Such As 1200 x 800 - Please Try Again</source>
        <translation>Billedets størrelse skal være to hele tal fra 16 til 10000, såsom 1200 x 800 - prøv igen</translation>
    </message>
    <message>
        <source>PNG Pictures (*.png)</source>
        <translation>PNG-billeder (*.png)</translation>
    </message>
    <message>
        <source>The Picture Could Not Be Written To %1 - Please Choose Another Folder Or Name</source>
        <translation>Billedet kunne ikke skrives til %1 - vælg en anden mappe eller et andet navn</translation>
    </message>
</context>
<context>
    <name>carvolin::InstructionsWindow</name>
    <message>
        <source>Instructions</source>
        <translation>Vejledning</translation>
    </message>
</context>
<context>
    <name>carvolin::MainFrame</name>
    <message>
        <source>Your Yarn Bank Has Been Made, With A Few Starter Yarns, At:
%1

Copy This File To Keep A Backup Of Your Yarns.</source>
        <translation>Din garnbank er oprettet, med nogle få garner til at begynde med, her:
%1

Kopiér denne fil for at have en sikkerhedskopi af dit garn.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Gemt %1</translation>
    </message>
    <message>
        <source>The Recovery File Could Not Be Written: %1</source>
        <translation>Gendannelsesfilen kunne ikke skrives: %1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Fortryd</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gentag</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Gem</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Vejledning</translation>
    </message>
    <message>
        <source>Fa&amp;bric Preview</source>
        <translation>Forhåndsvisning af &amp;stoffet</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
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
        <translation>Garnbankens &amp;tabel</translation>
    </message>
    <message>
        <source>&amp;Draft Editor</source>
        <translation>&amp;Bindingstegning</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Enheder</translation>
    </message>
    <message>
        <source>&amp;Imperial - Inches, Yards And Pounds</source>
        <translation>&amp;Britiske mål - tommer, yards og pund</translation>
    </message>
    <message>
        <source>&amp;Metric - Centimetres, Metres And Kilograms</source>
        <translation>&amp;Metrisk - centimeter, meter og kilogram</translation>
    </message>
    <message>
        <source>&amp;On Hand Counts In</source>
        <translation>&amp;På lager opgøres i</translation>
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
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>Make &amp;New Fabric</source>
        <translation>&amp;Nyt stof</translation>
    </message>
    <message>
        <source>&amp;Read File</source>
        <translation>Å&amp;bn fil</translation>
    </message>
    <message>
        <source>&amp;Plan From Finished Size...</source>
        <translation>&amp;Planlæg ud fra færdigt mål...</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Gem s&amp;om…</translation>
    </message>
    <message>
        <source>Yarn Bank &amp;Location…</source>
        <translation>Garnbankens pla&amp;cering…</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>Written To %1</source>
        <translation>Skrevet til %1</translation>
    </message>
    <message>
        <source>Enter Basic Construction Of Fabric</source>
        <translation>Angiv stoffets grundopbygning</translation>
    </message>
    <message>
        <source>Do You Want To Save Fabric Construction ?</source>
        <translation>Vil du gemme stoffets opbygning ?</translation>
    </message>
    <message>
        <source>Save Data ?</source>
        <translation>Gem data ?</translation>
    </message>
    <message>
        <source>%1

The Yarn Bank Chosen Before Is Used Instead.</source>
        <translation>%1

Den garnbank, der var valgt før, bruges i stedet.</translation>
    </message>
    <message>
        <source>%1

The Yarn Bank Shows No Yarns Until The Server Answers; File &gt; Yarn Bank Location… Chooses Another Place.</source>
        <translation>%1

Garnbanken viser intet garn, før serveren svarer; Filer &gt; Garnbankens placering… vælger et andet sted.</translation>
    </message>
</context>
<context>
    <name>carvolin::MainMenuPage</name>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Hovedmenu - vælg for at fortsætte</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Hovedmenu</translation>
    </message>
    <message>
        <source>Yarn weight and cost planning for hand weavers
Version %1</source>
        <translation>Planlægning af garnets vægt og pris for håndvævere
Version %1</translation>
    </message>
    <message>
        <source>New Work</source>
        <translation>Nyt arbejde</translation>
    </message>
    <message>
        <source> Read Saved Fabric </source>
        <translation> Åbn gemt stof </translation>
    </message>
    <message>
        <source>  Make New         Fabric</source>
        <extracomment>the run of blanks sets where the caption breaks into two lines on its button</extracomment>
        <translation>Nyt stof</translation>
    </message>
    <message>
        <source>Convert Yarn        Size</source>
        <extracomment>the run of blanks sets where the caption breaks into two lines on its button</extracomment>
        <translation>Omregn garnnummer</translation>
    </message>
    <message>
        <source>    Yarn Information</source>
        <translation>    Oplysninger om garn</translation>
    </message>
    <message>
        <source>  Supplier Information</source>
        <translation>  Oplysninger om leverandører</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>Åbn fil</translation>
    </message>
    <message>
        <source>Show Weft</source>
        <translation>Vis islæt</translation>
    </message>
    <message>
        <source>Show Warp</source>
        <translation>Vis trend</translation>
    </message>
    <message>
        <source> List Of Materials</source>
        <translation> Materialeliste</translation>
    </message>
    <message>
        <source>Plan From Finished Size</source>
        <translation>Planlæg ud fra færdigt mål</translation>
    </message>
    <message>
        <source>Show Weft Yarns</source>
        <translation>Vis islætgarn</translation>
    </message>
    <message>
        <source>Show Warp Yarns</source>
        <translation>Vis trendgarn</translation>
    </message>
</context>
<context>
    <name>carvolin::MaterialBillPage</name>
    <message>
        <source>Bill Of Material Form - Make Selection To Proceed</source>
        <translation>Materialeliste - vælg for at fortsætte</translation>
    </message>
    <message>
        <source>List Of Materials</source>
        <translation>Materialeliste</translation>
    </message>
    <message>
        <source>Yards Woven:</source>
        <translation>Vævede yards:</translation>
    </message>
    <message>
        <source>Reed Width:</source>
        <translation>Vævebredde:</translation>
    </message>
    <message>
        <source>Weft Shots / Inch:</source>
        <translation>Skud pr. tomme:</translation>
    </message>
    <message>
        <source>Warp Waste:</source>
        <translation>Trendspild:</translation>
    </message>
    <message>
        <source>Weft Pattern Repeat:</source>
        <translation>Islætrapport:</translation>
    </message>
    <message>
        <source>Warp To Wind - Yards:</source>
        <translation>Trend at skære - yards:</translation>
    </message>
    <message>
        <source>Total Ends:</source>
        <translation>Antal trendtråde:</translation>
    </message>
    <message>
        <source>Sett - Ends Per Inch:</source>
        <translation>Tråde pr. tomme:</translation>
    </message>
    <message>
        <source>Calculate New Woven Length</source>
        <translation>Beregn ny vævet længde</translation>
    </message>
    <message>
        <source>Print Specifications</source>
        <translation>Udskriv vævebeskrivelsen</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Gem som PDF</translation>
    </message>
    <message>
        <source>Export Materials…</source>
        <translation>Eksportér materialelisten…</translation>
    </message>
    <message>
        <source>Project Record…</source>
        <translation>Projektlog…</translation>
    </message>
    <message>
        <source>Yarn To Buy</source>
        <translation>Garn at købe</translation>
    </message>
    <message>
        <source>Total To Buy</source>
        <translation>I alt at købe</translation>
    </message>
    <message>
        <source>Shopping List…</source>
        <translation>Indkøbsliste…</translation>
    </message>
    <message>
        <source>Take From Stash</source>
        <translation>Tag fra garnlageret</translation>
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
        <translation>Lægges til det, hvert garn kræver, før garnet at købe rundes op til hele pakninger</translation>
    </message>
    <message>
        <source>Other Pages</source>
        <translation>Andre sider</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Islæt</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source> Main</source>
        <translation> Hovedmenu</translation>
    </message>
    <message>
        <source>Print Specifications (Alt+P, %1)</source>
        <translation>Udskriv vævebeskrivelsen (Alt+P, %1)</translation>
    </message>
    <message>
        <source>%1 Woven:</source>
        <translation>Vævede %1:</translation>
    </message>
    <message>
        <source>Reed Width - cm:</source>
        <translation>Vævebredde - cm:</translation>
    </message>
    <message>
        <source>Weft Shots / cm:</source>
        <translation>Skud pr. cm:</translation>
    </message>
    <message>
        <source>Warp Waste - cm:</source>
        <translation>Trendspild - cm:</translation>
    </message>
    <message>
        <source>Warp To Wind - %1:</source>
        <translation>Trend at skære - %1:</translation>
    </message>
    <message>
        <source>Sett - Ends Per cm:</source>
        <translation>Tråde pr. cm:</translation>
    </message>
    <message>
        <source>Specification Sheet</source>
        <translation>Vævebeskrivelse</translation>
    </message>
    <message>
        <source>Save Specifications As PDF</source>
        <translation>Gem vævebeskrivelsen som PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>%1 Already Exists.<byte value="xd"/>
Do You Want To Replace It ?</source>
        <translation>%1 findes allerede.<byte value="xd"/>
Vil du erstatte den ?</translation>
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
        <translation>Næste</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Sidste</translation>
    </message>
</context>
<context>
    <name>carvolin::Page</name>
    <message>
        <source>Check The Figure</source>
        <translation>Kontrollér tallet</translation>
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
        <translation>Antal stykker:</translation>
    </message>
    <message>
        <source>Finished Length Of One Piece - Inches:</source>
        <translation>Færdig længde af ét stykke - tommer:</translation>
    </message>
    <message>
        <source>Finished Length Of One Piece - Centimetres:</source>
        <translation>Færdig længde af ét stykke - centimeter:</translation>
    </message>
    <message>
        <source>Finished Width - Inches:</source>
        <translation>Færdig bredde - tommer:</translation>
    </message>
    <message>
        <source>Finished Width - Centimetres:</source>
        <translation>Færdig bredde - centimeter:</translation>
    </message>
    <message>
        <source>Hem Or Fringe Allowance - Inches:</source>
        <translation>Tillæg til søm eller frynser - tommer:</translation>
    </message>
    <message>
        <source>Hem Or Fringe Allowance - Centimetres:</source>
        <translation>Tillæg til søm eller frynser - centimeter:</translation>
    </message>
    <message>
        <source>Extra Length For Sampling - Inches:</source>
        <translation>Ekstra længde til prøvevævning - tommer:</translation>
    </message>
    <message>
        <source>Extra Length For Sampling - Centimetres:</source>
        <translation>Ekstra længde til prøvevævning - centimeter:</translation>
    </message>
    <message>
        <source>Loom Waste - Inches:</source>
        <translation>Spild - tommer:</translation>
    </message>
    <message>
        <source>Loom Waste - Centimetres:</source>
        <translation>Spild - centimeter:</translation>
    </message>
    <message>
        <source>Ends Per Inch (Sett):</source>
        <translation>Tråde pr. tomme (trådtæthed):</translation>
    </message>
    <message>
        <source>Ends Per Centimetre (Sett):</source>
        <translation>Tråde pr. centimeter (trådtæthed):</translation>
    </message>
    <message>
        <source>Picks Per Inch:</source>
        <translation>Skud pr. tomme:</translation>
    </message>
    <message>
        <source>Picks Per Centimetre:</source>
        <translation>Skud pr. centimeter:</translation>
    </message>
    <message>
        <source>Take-Up In Length - Percent:</source>
        <translation>Indvævning i længden - procent:</translation>
    </message>
    <message>
        <source>Shrinkage In Length - Percent:</source>
        <translation>Svind i længden - procent:</translation>
    </message>
    <message>
        <source>Draw-In In Width - Percent:</source>
        <translation>Indsnævring i bredden - procent:</translation>
    </message>
    <message>
        <source>Shrinkage In Width - Percent:</source>
        <translation>Svind i bredden - procent:</translation>
    </message>
    <message>
        <source>Ends In One Warp Pattern Repeat:</source>
        <translation>Tråde i en trendrapport:</translation>
    </message>
    <message>
        <source>Take-Up:</source>
        <translation>Indvævning:</translation>
    </message>
    <message>
        <source>Shrinkage In Length:</source>
        <translation>Svind i længden:</translation>
    </message>
    <message>
        <source>Draw-In:</source>
        <translation>Indsnævring:</translation>
    </message>
    <message>
        <source>Shrinkage In Width:</source>
        <translation>Svind i bredden:</translation>
    </message>
    <message>
        <source>Plan From Finished Size</source>
        <translation>Planlæg ud fra færdigt mål</translation>
    </message>
    <message>
        <source>The size of one finished piece; blank allowances and percentages count as 0</source>
        <translation>Målene på ét færdigt stykke; tomme tillæg og procenter tæller som 0</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Enheder:</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Enheder</translation>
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
        <translation>Planlagte tal</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Beregn</translation>
    </message>
    <message>
        <source>Use These Figures</source>
        <translation>Brug disse tal</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hovedmenu</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Hovedmenu - vælg for at fortsætte</translation>
    </message>
    <message>
        <source>Your Own Figures, From Finished Projects Like This Cloth</source>
        <translation>Dine egne tal, fra færdige projekter som dette stof</translation>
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
        <translation>Hovedtrendgarn:</translation>
    </message>
    <message>
        <source>Main Warp Yarn</source>
        <translation>Hovedtrendgarn</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Brug</translation>
    </message>
    <message>
        <source>Any Yarn</source>
        <translation>Alt garn</translation>
    </message>
    <message>
        <source>Not yet: no two finished projects like this one measured it</source>
        <translation>Endnu ikke: ingen to færdige projekter som dette har målt det</translation>
    </message>
    <message>
        <source>Use %1</source>
        <extracomment>the name a screen reader gives the button: &quot;Use&quot; and the figure it puts in the box</extracomment>
        <translation>Brug %1</translation>
    </message>
    <message>
        <source>Using These Figures Starts A New Fabric, Which Clears The Weft And Warp Yarns Of The Design On Hand.
Do You Want To Start A New Fabric?</source>
        <translation>Når du bruger disse tal, begynder du på et nyt stof, og det rydder islæt- og trendgarnet i det design, du har åbent.
Vil du begynde på et nyt stof?</translation>
    </message>
    <message>
        <source>Start A New Fabric?</source>
        <translation>Begynd på et nyt stof?</translation>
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
        <translation>Opsat</translation>
    </message>
    <message>
        <source>Warped:</source>
        <translation>Opsat:</translation>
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
        <translation>Færdig</translation>
    </message>
    <message>
        <source>Finished:</source>
        <translation>Færdig:</translation>
    </message>
    <message>
        <source>Project Record - %1</source>
        <translation>Projektlog - %1</translation>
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
        <translation>Hvordan det gik</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Real</source>
        <translation>Faktisk</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Forskel</translation>
    </message>
    <message>
        <source>Yarns - %1</source>
        <translation>Garn - %1</translation>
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
        <translation>Bruges i</translation>
    </message>
    <message>
        <source>Bill Asked</source>
        <translation>Ifølge listen</translation>
    </message>
    <message>
        <source>Set Aside</source>
        <translation>Lagt til side</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Brugt</translation>
    </message>
    <message>
        <source>Used - Asked</source>
        <translation>Brugt - ifølge listen</translation>
    </message>
    <message>
        <source>Type what you set aside for the cloth (the bill&apos;s figure when blank) and what was left after weaving</source>
        <translation>Skriv, hvad du lagde til side til stoffet (listens tal, hvis feltet er tomt), og hvad der var tilbage efter vævningen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Noter</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Double-click a photo (or press Enter) to see it full size</source>
        <translation>Dobbeltklik på et foto (eller tryk Enter) for at se det i fuld størrelse</translation>
    </message>
    <message>
        <source>&amp;Add Photo…</source>
        <translation>&amp;Tilføj foto…</translation>
    </message>
    <message>
        <source>Remove Photo</source>
        <translation>Fjern foto</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Gem</translation>
    </message>
    <message>
        <source>&amp;Print Project Sheet…</source>
        <translation>&amp;Udskriv projektarket…</translation>
    </message>
    <message>
        <source>Save Sheet As P&amp;DF…</source>
        <translation>Gem arket som P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Islæt</translation>
    </message>
    <message>
        <source>Please Give The Project A Name</source>
        <translation>Giv projektet et navn</translation>
    </message>
    <message>
        <source>The Date %1 Must Be Written Like 2027-01-31 - &quot;%2&quot; Was Not Stored</source>
        <translation>Datoen %1 skal skrives som 2027-01-31 - &quot;%2&quot; blev ikke gemt</translation>
    </message>
    <message>
        <source>The Project Record Could Not Be Saved In The Yarn Bank (%1) - Your Figures Are Still In The Window</source>
        <translation>Projektloggen kunne ikke gemmes i garnbanken (%1) - dine tal er stadig i vinduet</translation>
    </message>
    <message>
        <source>The Photos Of This Project Cannot Be Read (%1)</source>
        <translation>Fotoene til dette projekt kan ikke læses (%1)</translation>
    </message>
    <message>
        <source>Photo %1</source>
        <translation>Foto %1</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 pixel</translation>
    </message>
    <message>
        <source>Add A Photo Of The Cloth</source>
        <translation>Tilføj et foto af stoffet</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png)</source>
        <translation>Fotos (*.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>The File %1 Cannot Be Read (%2), So No Photo Was Added</source>
        <translation>Filen %1 kan ikke læses (%2), så der blev ikke tilføjet noget foto</translation>
    </message>
    <message>
        <source>The Photo Could Not Be Kept In The Yarn Bank (%1)</source>
        <translation>Fotoet kunne ikke gemmes i garnbanken (%1)</translation>
    </message>
    <message>
        <source>Remove Photo %1 From This Project?</source>
        <translation>Fjern foto %1 fra dette projekt?</translation>
    </message>
    <message>
        <source>The Photo Could Not Be Removed (%1)</source>
        <translation>Fotoet kunne ikke fjernes (%1)</translation>
    </message>
    <message>
        <source>%1 - Photo %2</source>
        <translation>%1 - foto %2</translation>
    </message>
    <message>
        <source>Project Sheet</source>
        <translation>Projektark</translation>
    </message>
    <message>
        <source>Save Project Sheet As PDF</source>
        <translation>Gem projektarket som PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>Please Save The Design First: Its Project Record Is Kept With The Design&apos;s File</source>
        <translation>Gem først designet: dets projektlog gemmes sammen med designets fil</translation>
    </message>
    <message>
        <source>Project Records Are Kept In The Yarn Bank, Which Is Not Open - Please Choose Yarn Bank Location In The File Menu</source>
        <translation>Projektloggene gemmes i garnbanken, som ikke er åben - vælg Garnbankens placering i menuen Filer</translation>
    </message>
    <message>
        <source>The Project Records Cannot Be Read From The Yarn Bank (%1)</source>
        <translation>Projektloggene kan ikke læses fra garnbanken (%1)</translation>
    </message>
</context>
<context>
    <name>carvolin::ProjectsWindow</name>
    <message>
        <source>Projects</source>
        <translation>Projekter</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Søg:</translation>
    </message>
    <message>
        <source>Words of a name, a stage, a weave, a yarn or the notes</source>
        <translation>Ord fra et navn, en fase, en binding, et garn eller noterne</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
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
        <translation>Opsat</translation>
    </message>
    <message>
        <source>Off The Loom</source>
        <translation>Skåret ned</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Færdig</translation>
    </message>
    <message>
        <source>Main Yarns</source>
        <translation>Hovedgarn</translation>
    </message>
    <message>
        <source>&amp;Open Record</source>
        <translation>&amp;Åbn loggen</translation>
    </message>
    <message>
        <source>Open &amp;Design</source>
        <translation>Åbn &amp;designet</translation>
    </message>
    <message>
        <source>D&amp;elete…</source>
        <translation>&amp;Slet…</translation>
    </message>
    <message>
        <source>&amp;Undo Delete</source>
        <translation>&amp;Fortryd sletning</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>The Project Records Cannot Be Read From The Yarn Bank (%1)</source>
        <translation>Projektloggene kan ikke læses fra garnbanken (%1)</translation>
    </message>
    <message>
        <source>The first photo of %1</source>
        <translation>Det første foto af %1</translation>
    </message>
    <message>
        <source>The Design Of %1 Can No Longer Be Found:
%2
Use Read File To Look For It Elsewhere.</source>
        <translation>Designet til %1 kan ikke længere findes:
%2
Brug Åbn fil for at lede efter det et andet sted.</translation>
    </message>
    <message>
        <source>Delete The Project Record %1 With Its Measurements, Notes And Photos?
Undo Delete Puts It Back Until This Window Is Closed.</source>
        <translation>Vil du slette projektloggen %1 med dens mål, noter og fotos?
Fortryd sletning lægger den tilbage, indtil dette vindue lukkes.</translation>
    </message>
    <message>
        <source>Delete Project?</source>
        <translation>Slet projektet?</translation>
    </message>
    <message>
        <source>The Project Could Not Be Deleted (%1)</source>
        <translation>Projektet kunne ikke slettes (%1)</translation>
    </message>
    <message>
        <source>The Project Could Not Be Put Back (%1)</source>
        <translation>Projektet kunne ikke lægges tilbage (%1)</translation>
    </message>
    <message>
        <source>Project Records Are Kept In The Yarn Bank, Which Is Not Open - Please Choose Yarn Bank Location In The File Menu</source>
        <translation>Projektloggene gemmes i garnbanken, som ikke er åben - vælg Garnbankens placering i menuen Filer</translation>
    </message>
    <message>
        <source>Pro&amp;ject Record…</source>
        <translation>Pro&amp;jektlog…</translation>
    </message>
    <message>
        <source>Pr&amp;ojects…</source>
        <translation>Projek&amp;ter…</translation>
    </message>
</context>
<context>
    <name>carvolin::RecordNavigator</name>
    <message>
        <source>No yarn database has been chosen.</source>
        <translation>Der er ikke valgt nogen garndatabase.</translation>
    </message>
    <message>
        <source>Yarn Description</source>
        <translation>Garnbeskrivelse</translation>
    </message>
    <message>
        <source>Yield</source>
        <translation>Løbelængde</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Pris</translation>
    </message>
    <message>
        <source>Fiber Contents</source>
        <translation>Fiberindhold</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Leverandør</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Noter</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farve</translation>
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
        <translation>By</translation>
    </message>
    <message>
        <source>StateOrProvince</source>
        <translation>Delstat eller provins</translation>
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
        <translation>Faxnummer</translation>
    </message>
    <message>
        <source>EmailAddress</source>
        <translation>E-mailadresse</translation>
    </message>
    <message>
        <source>Web URL  www</source>
        <translation>Webadresse  www</translation>
    </message>
    <message>
        <source>The yarn database is not open, so no yarn can be added.</source>
        <translation>Garndatabasen er ikke åben, så der kan ikke tilføjes noget garn.</translation>
    </message>
    <message>
        <source>The yarn database is not open, so no supplier can be added.</source>
        <translation>Garndatabasen er ikke åben, så der kan ikke tilføjes nogen leverandør.</translation>
    </message>
    <message>
        <source>The %1 is too long: at most %2 characters fit, and it has %3.</source>
        <translation>Feltet %1 er for langt: der er plads til højst %2 tegn, og det har %3.</translation>
    </message>
    <message>
        <source>The yield (yards per pound) must be a number, such as 3360; &quot;%1&quot; is not a number.</source>
        <translation>Løbelængden (yards pr. pund) skal være et tal, såsom 3360; &quot;%1&quot; er ikke et tal.</translation>
    </message>
    <message>
        <source>The yield (yards per pound) %1 is too big; it can be at most %2.</source>
        <translation>Løbelængden (yards pr. pund) %1 er for stor; den kan højst være %2.</translation>
    </message>
    <message>
        <source>The cost per pound %1 is too big to keep.</source>
        <translation>Prisen pr. pund %1 er for stor til at gemme.</translation>
    </message>
    <message>
        <source>The cost per pound must be an amount of money, such as 18.50; &quot;%1&quot; is not a number.</source>
        <translation>Prisen pr. pund skal være et beløb, såsom 18,50; &quot;%1&quot; er ikke et tal.</translation>
    </message>
    <message>
        <source>The Yield - Yards/Pound Box Is Empty.
Every Figure Of A Yarn Needs Its Yield: Type The Yards Per Pound (Such As 3360), Or Double-Click The Box To Work It Out With The Converter, Then Save Again.</source>
        <translation>Feltet Løbelængde - yards/pund er tomt.
Alle et garns tal kræver dets løbelængde: skriv antal yards pr. pund (såsom 3360), eller dobbeltklik på feltet for at regne den ud med omregningen, og gem så igen.</translation>
    </message>
    <message>
        <source>The yarn bank is full: yarn numbers cannot go past %1, so the yarn has not been saved.</source>
        <translation>Garnbanken er fuld: garnerne kan ikke nummereres ud over %1, så garnet er ikke gemt.</translation>
    </message>
    <message>
        <source>Press Save/Update Again To Store Yours Over Theirs, Or Cancel To Keep Theirs.</source>
        <translation>Tryk på Gem/opdater igen for at gemme dine værdier over deres, eller på Annuller for at beholde deres.</translation>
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
        <translation>En anden har ændret dette garn, siden du hentede det, så intet blev slettet.

Deres værdier nu:
%1

Det, du skrev, står stadig på skærmen. %2</translation>
    </message>
    <message>
        <source>Someone Else Changed This Yarn Since You Read It, So Nothing Was Saved.

Their Values Now:
%1

What You Typed Is Still On Screen. %2</source>
        <translation>En anden har ændret dette garn, siden du hentede det, så intet blev gemt.

Deres værdier nu:
%1

Det, du skrev, står stadig på skærmen. %2</translation>
    </message>
    <message>
        <source>Someone Else Changed This Supplier Since You Read It, So Nothing Was Deleted.

Their Values Now:
%1

What You Typed Is Still On Screen. %2</source>
        <translation>En anden har ændret denne leverandør, siden du hentede den, så intet blev slettet.

Deres værdier nu:
%1

Det, du skrev, står stadig på skærmen. %2</translation>
    </message>
    <message>
        <source>Someone Else Changed This Supplier Since You Read It, So Nothing Was Saved.

Their Values Now:
%1

What You Typed Is Still On Screen. %2</source>
        <translation>En anden har ændret denne leverandør, siden du hentede den, så intet blev gemt.

Deres værdier nu:
%1

Det, du skrev, står stadig på skærmen. %2</translation>
    </message>
    <message>
        <source>Someone Else Deleted This Yarn From The Yarn Bank, So Nothing Was Saved.

What You Typed Is Still On Screen: Press Save/Update To Store It As A New Yarn, Or Cancel To Let It Go.</source>
        <translation>En anden har slettet dette garn fra garnbanken, så intet blev gemt.

Det, du skrev, står stadig på skærmen: tryk på Gem/opdater for at gemme det som et nyt garn, eller på Annuller for at lade det gå.</translation>
    </message>
    <message>
        <source>Someone Else Deleted This Supplier From The Yarn Bank, So Nothing Was Saved.

What You Typed Is Still On Screen: Press Save/Update To Store It As A New Supplier, Or Cancel To Let It Go.</source>
        <translation>En anden har slettet denne leverandør fra garnbanken, så intet blev gemt.

Det, du skrev, står stadig på skærmen: tryk på Gem/opdater for at gemme den som en ny leverandør, eller på Annuller for at lade den gå.</translation>
    </message>
    <message>
        <source>The Yarn Was Not Saved</source>
        <translation>Garnet blev ikke gemt</translation>
    </message>
    <message>
        <source>The Supplier Was Not Saved</source>
        <translation>Leverandøren blev ikke gemt</translation>
    </message>
    <message>
        <source>The Yarn Could Not Be Saved.</source>
        <translation>Garnet kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>The Supplier Could Not Be Saved.</source>
        <translation>Leverandøren kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>The yarn database is not open, so the yarn cannot be saved.</source>
        <translation>Garndatabasen er ikke åben, så garnet kan ikke gemmes.</translation>
    </message>
    <message>
        <source>The yarn database is not open, so the supplier cannot be saved.</source>
        <translation>Garndatabasen er ikke åben, så leverandøren kan ikke gemmes.</translation>
    </message>
    <message>
        <source>The Yarn Was Not Deleted</source>
        <translation>Garnet blev ikke slettet</translation>
    </message>
    <message>
        <source>The Supplier Was Not Deleted</source>
        <translation>Leverandøren blev ikke slettet</translation>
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
        <translation>En anden havde allerede slettet dette garn fra garnbanken.</translation>
    </message>
    <message>
        <source>Someone Else Had Already Deleted This Supplier From The Yarn Bank.</source>
        <translation>En anden havde allerede slettet denne leverandør fra garnbanken.</translation>
    </message>
    <message>
        <source>Press Delete Again To Delete It As It Is Now.</source>
        <translation>Tryk på Slet igen for at slette det, som det er nu.</translation>
    </message>
</context>
<context>
    <name>carvolin::RecordPage</name>
    <message>
        <source>Add New</source>
        <translation>Tilføj ny</translation>
    </message>
    <message>
        <source>Save/UpDate</source>
        <translation>Gem/opdater</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hovedmenu</translation>
    </message>
    <message>
        <source>Add New Yarn</source>
        <translation>Tilføj nyt garn</translation>
    </message>
    <message>
        <source>Save/Update</source>
        <translation>Gem/opdater</translation>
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
        <translation>&amp;Udskriv…</translation>
    </message>
    <message>
        <source>Save As P&amp;DF…</source>
        <translation>Gem som P&amp;DF…</translation>
    </message>
    <message>
        <source>E&amp;xport CSV…</source>
        <translation>E&amp;ksportér CSV…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>Save %1 As PDF</source>
        <translation>Gem %1 som PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>Eksportér %1</translation>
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
        <translation>Gem ændringerne i denne leverandør?
%1</translation>
    </message>
    <message>
        <source>Delete This Supplier?
%1</source>
        <translation>Slet denne leverandør?
%1</translation>
    </message>
    <message>
        <source>Supplier Information</source>
        <translation>Oplysninger om leverandører</translation>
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
        <translation>By:</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>of an address: the state or province</extracomment>
        <translation>Delstat:</translation>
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
        <translation>Faxnummer:</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Web Site http://www.</source>
        <translation>Webadresse http://www.</translation>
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
        <translation>Leverandør %1 af %2</translation>
    </message>
    <message>
        <source>No Supplier Shown</source>
        <translation>Ingen leverandør vist</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Hovedmenu - vælg for at fortsætte</translation>
    </message>
</context>
<context>
    <name>carvolin::WarpPage</name>
    <message>
        <source>Warp Form - Make Selection To Proceed</source>
        <translation>Trend - vælg for at fortsætte</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>Warp yarns</source>
        <translation>Trendgarn</translation>
    </message>
    <message>
        <source>YID</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Warp Pattern Repeat:</source>
        <translation>Trendrapport:</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>Balance:</translation>
    </message>
    <message>
        <source>Warp Ends:</source>
        <translation>Trendtråde:</translation>
    </message>
    <message>
        <source>Select Yarn</source>
        <translation>Vælg garn</translation>
    </message>
    <message>
        <source> Number Of      Warp Ends</source>
        <translation> Antal         trendtråde</translation>
    </message>
    <message>
        <source>X</source>
        <extracomment>the multiplication sign between the ends and the number of repeats</extracomment>
        <translation>X</translation>
    </message>
    <message>
        <source>Number Of Repeats:</source>
        <translation>Antal rapporter:</translation>
    </message>
    <message>
        <source>Extra Ends</source>
        <translation>Ekstra tråde</translation>
    </message>
    <message>
        <source>Add Yarn</source>
        <translation>Tilføj garn</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Islæt</translation>
    </message>
    <message>
        <source> Main</source>
        <translation> Hovedmenu</translation>
    </message>
    <message>
        <source>Save Fabric Construction</source>
        <translation>Gem stoffets opbygning</translation>
    </message>
    <message>
        <source> List Of Materials</source>
        <translation> Materialeliste</translation>
    </message>
    <message>
        <source>Fabric Preview</source>
        <translation>Forhåndsvisning af stoffet</translation>
    </message>
    <message>
        <source>Warp To Wind - Yards:</source>
        <translation>Trend at skære - yards:</translation>
    </message>
    <message>
        <source>Total Ends:</source>
        <translation>Antal trendtråde:</translation>
    </message>
    <message>
        <source>Sett - Ends Per Inch:</source>
        <translation>Tråde pr. tomme:</translation>
    </message>
    <message>
        <source>Enter Weft Information</source>
        <translation>Angiv islættet</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Hovedmenu - vælg for at fortsætte</translation>
    </message>
    <message>
        <source>Warp To Wind - %1:</source>
        <translation>Trend at skære - %1:</translation>
    </message>
    <message>
        <source>Sett - Ends Per cm:</source>
        <translation>Tråde pr. cm:</translation>
    </message>
</context>
<context>
    <name>carvolin::WeftPage</name>
    <message>
        <source>Enter Weft Information</source>
        <translation>Angiv islættet</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Islæt</translation>
    </message>
    <message>
        <source>Weft yarns</source>
        <translation>Islætgarn</translation>
    </message>
    <message>
        <source>Reed Width:</source>
        <translation>Vævebredde:</translation>
    </message>
    <message>
        <source>Weft Repeat:</source>
        <translation>Islætrapport:</translation>
    </message>
    <message>
        <source>Shots/inch:</source>
        <translation>Skud/tomme:</translation>
    </message>
    <message>
        <source>Change Reed Width</source>
        <translation>Ændr vævebredde</translation>
    </message>
    <message>
        <source>Change Weft Repeat</source>
        <translation>Ændr islætrapport</translation>
    </message>
    <message>
        <source>Change Weft Shots/Inch</source>
        <translation>Ændr skud/tomme</translation>
    </message>
    <message>
        <source>Select Yarn</source>
        <translation>Vælg garn</translation>
    </message>
    <message>
        <source> Shots/Repeat</source>
        <translation> Skud/rapport</translation>
    </message>
    <message>
        <source>Add Yarn</source>
        <translation>Tilføj garn</translation>
    </message>
    <message>
        <source> List Of Materials</source>
        <translation> Materialeliste</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source> Main</source>
        <translation> Hovedmenu</translation>
    </message>
    <message>
        <source>Fabric Preview</source>
        <translation>Forhåndsvisning af stoffet</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Hovedmenu - vælg for at fortsætte</translation>
    </message>
    <message>
        <source>Bill Of Material Form - Make Selection To Proceed</source>
        <translation>Materialeliste - vælg for at fortsætte</translation>
    </message>
    <message>
        <source>Reed Width - cm:</source>
        <translation>Vævebredde - cm:</translation>
    </message>
    <message>
        <source>Shots/cm:</source>
        <translation>Skud/cm:</translation>
    </message>
    <message>
        <source>Change Weft Shots/cm</source>
        <translation>Ændr skud/cm</translation>
    </message>
    <message>
        <source>Warp Form - Make Selection To Proceed</source>
        <translation>Trend - vælg for at fortsætte</translation>
    </message>
</context>
<context>
    <name>carvolin::YarnBankLocationDialog</name>
    <message>
        <source>Yarn Bank Location</source>
        <translation>Garnbankens placering</translation>
    </message>
    <message>
        <source>Where do the yarns and suppliers live?</source>
        <translation>Hvor er garnet og leverandørerne gemt?</translation>
    </message>
    <message>
        <source>This &amp;computer</source>
        <translation>Denne &amp;computer</translation>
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
        <translation>&amp;Vært:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Database:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Brugernavn:</translation>
    </message>
    <message>
        <source>&amp;TLS:</source>
        <extracomment>the encryption of the connection to the server</extracomment>
        <translation>&amp;TLS:</translation>
    </message>
    <message>
        <source>The password comes from ~/.pgpass, or is asked for once.</source>
        <translation>Adgangskoden hentes fra ~/.pgpass, eller der spørges om den én gang.</translation>
    </message>
    <message>
        <source>Test Co&amp;nnection</source>
        <translation>Test &amp;forbindelsen</translation>
    </message>
    <message>
        <source>Copy This Computer&apos;s Yarn Bank To The Server</source>
        <translation>Kopiér denne computers garnbank til serveren</translation>
    </message>
    <message>
        <source>&amp;Use This Yarn Bank</source>
        <translation>Br&amp;ug denne garnbank</translation>
    </message>
    <message>
        <source>Please Fill In The Host Box With The Shared Server&apos;s Host.</source>
        <translation>Udfyld feltet Vært med den delte servers værtsnavn.</translation>
    </message>
    <message>
        <source>Please Fill In The Database Box With The Shared Server&apos;s Database.</source>
        <translation>Udfyld feltet Database med den delte servers database.</translation>
    </message>
    <message>
        <source>Please Fill In The User Name Box With The Shared Server&apos;s User Name.</source>
        <translation>Udfyld feltet Brugernavn med dit brugernavn på den delte server.</translation>
    </message>
    <message>
        <source>The Host, Database Or User Name Holds A Character A Server Address Cannot Carry; Please Check Them.</source>
        <translation>Værten, databasen eller brugernavnet indeholder et tegn, som en serveradresse ikke kan rumme; kontrollér dem.</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Test forbindelsen</translation>
    </message>
    <message>
        <source>The Server Answered. The Database %1 Is Empty: The Yarn Bank&apos;s Tables Will Be Made When You Use It, And This Computer&apos;s Yarns Can Then Be Copied Into It.</source>
        <translation>Serveren svarede. Databasen %1 er tom: garnbankens tabeller bliver oprettet, når du bruger den, og derefter kan denne computers garn kopieres ind i den.</translation>
    </message>
    <message>
        <source>The Server Answered. The Database %1 Holds A Yarn Bank Of %2 Yarns.</source>
        <translation>Serveren svarede. Databasen %1 rummer en garnbank med %2 garner.</translation>
    </message>
    <message>
        <source>The Server Answered. The Database %1 Holds A Yarn Bank.</source>
        <translation>Serveren svarede. Databasen %1 rummer en garnbank.</translation>
    </message>
    <message>
        <source>Copy Every Yarn And Supplier Of This Computer&apos;s Yarn Bank
%1
To The Database %2 On %3?</source>
        <translation>Vil du kopiere alt garn og alle leverandører fra denne computers garnbank
%1
til databasen %2 på %3?</translation>
    </message>
    <message>
        <source>Copy Yarn Bank</source>
        <translation>Kopiér garnbanken</translation>
    </message>
    <message>
        <source>The Project Records Could Not Be Copied (%1); They Are Still In This Computer&apos;s Yarn Bank.</source>
        <translation>Projektloggene kunne ikke kopieres (%1); de er stadig i denne computers garnbank.</translation>
    </message>
    <message>
        <source>%1 Project Records Were Copied With Their Photos.</source>
        <translation>%1 projektlogge blev kopieret med deres fotos.</translation>
    </message>
</context>
<context>
    <name>carvolin::YarnBankModel</name>
    <message>
        <source>Number</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farve</translation>
    </message>
    <message>
        <source>Fiber Contents</source>
        <translation>Fiberindhold</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>column heading: the yarn&apos;s count, such as 8/2</extracomment>
        <translation>Garnnummer</translation>
    </message>
    <message>
        <source>Yield - Yards/Pound</source>
        <translation>Løbelængde - yards/pund</translation>
    </message>
    <message>
        <source>Cost Per Pound</source>
        <translation>Pris pr. pund</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Leverandør</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Noter</translation>
    </message>
    <message>
        <source>Press Enter To Store Yours Over Theirs, Or Esc To Keep Theirs.</source>
        <translation>Tryk på Enter for at gemme dine værdier over deres, eller på Esc for at beholde deres.</translation>
    </message>
    <message>
        <source>Someone Else Deleted This Yarn From The Yarn Bank, So Nothing Was Saved.</source>
        <translation>En anden har slettet dette garn fra garnbanken, så intet blev gemt.</translation>
    </message>
    <message>
        <source>This Yarn Could Not Be Found In The Yarn Bank Table.</source>
        <translation>Dette garn kunne ikke findes i garnbankens tabel.</translation>
    </message>
</context>
<context>
    <name>carvolin::YarnBankPage</name>
    <message>
        <source>Save Changes To This Yarn?
%1</source>
        <translation>Gem ændringerne i dette garn?
%1</translation>
    </message>
    <message>
        <source>Delete This Yarn?
%1</source>
        <translation>Slet dette garn?
%1</translation>
    </message>
    <message>
        <source>Yarn Information</source>
        <translation>Oplysninger om garn</translation>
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
        <translation>Farve:</translation>
    </message>
    <message>
        <source>Colour swatch</source>
        <translation>Farveprøve</translation>
    </message>
    <message>
        <source>Fiber Contents:</source>
        <translation>Fiberindhold:</translation>
    </message>
    <message>
        <source>Yield - Yards/Pound:</source>
        <translation>Løbelængde - yards/pund:</translation>
    </message>
    <message>
        <source>Cost Per Pound:</source>
        <translation>Pris pr. pund:</translation>
    </message>
    <message>
        <source>Supplier:</source>
        <translation>Leverandør:</translation>
    </message>
    <message>
        <source>Select Supplier:</source>
        <translation>Vælg leverandør:</translation>
    </message>
    <message>
        <source>Put-Up:</source>
        <translation>Pakning:</translation>
    </message>
    <message>
        <source>like 250 g cone</source>
        <extracomment>&quot;250 g cone&quot; is typed as shown: the box takes the words cone, skein and tube</extracomment>
        <translation>fx 250 g cone</translation>
    </message>
    <message>
        <source>How the yarn is sold: the weight of one cone, skein or tube with its unit, like 250 g cone, 1 lb skein or 8 oz tube</source>
        <extracomment>the examples 250 g cone, 1 lb skein and 8 oz tube are typed as shown: the box takes these words</extracomment>
        <translation>Sådan sælges garnet: vægten af én kone, ét fed eller én rulle med enhed, skrevet som 250 g cone, 1 lb skein eller 8 oz tube</translation>
    </message>
    <message>
        <source>Yarn Number:</source>
        <translation>Garn nr.:</translation>
    </message>
    <message>
        <source>New Yarn</source>
        <translation>Nyt garn</translation>
    </message>
    <message>
        <source>Yarn %1 of %2</source>
        <translation>Garn %1 af %2</translation>
    </message>
    <message>
        <source>No Yarn Shown</source>
        <translation>Intet garn vist</translation>
    </message>
    <message>
        <source>Yarn Bank Table</source>
        <translation>Garnbankens tabel</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Hovedmenu - vælg for at fortsætte</translation>
    </message>
    <message>
        <source>Damaged File - Read Only: The Yarns That Could Be Read</source>
        <translation>Beskadiget fil - kun læsning: det garn, der kunne læses</translation>
    </message>
    <message>
        <source>Yield - Metres/Kilogram:</source>
        <translation>Løbelængde - meter/kilogram:</translation>
    </message>
    <message>
        <source>Cost Per Kilogram:</source>
        <translation>Pris pr. kilogram:</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>a box&apos;s caption followed by the colon that ends every caption of the page</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>The yarn database is not open, so no yarn can be added.</source>
        <translation>Garndatabasen er ikke åben, så der kan ikke tilføjes noget garn.</translation>
    </message>
    <message>
        <source>Check The Figure</source>
        <translation>Kontrollér tallet</translation>
    </message>
    <message>
        <source>The Yarn Was Saved But Its Colour Swatch Could Not Be Stored (%1) - Please Choose The Colour Again And Save</source>
        <translation>Garnet blev gemt, men dets farveprøve kunne ikke gemmes (%1) - vælg farven igen, og gem</translation>
    </message>
    <message>
        <source>No swatch chosen; %1 is guessed from the colour&apos;s name</source>
        <translation>Ingen farveprøve valgt; %1 er gættet ud fra farvens navn</translation>
    </message>
    <message>
        <source>Swatch %1</source>
        <translation>Farveprøve %1</translation>
    </message>
    <message>
        <source>%1. Click, or press Enter or Space, to choose the yarn&apos;s colour (Alt+O).</source>
        <extracomment>%1 is what the swatch shows, a whole phrase such as &quot;Swatch #1f3a93&quot;</extracomment>
        <translation>%1. Klik, eller tryk på Enter eller mellemrum, for at vælge garnets farve (Alt+O).</translation>
    </message>
    <message>
        <source>Counted %1</source>
        <translation>Optalt %1</translation>
    </message>
    <message>
        <source>The Put-Up Could Not Be Stored (%1) - Please Type It Again</source>
        <translation>Pakningen kunne ikke gemmes (%1) - skriv den igen</translation>
    </message>
    <message>
        <source>Please Add Or Choose A Yarn Before Choosing Its Colour</source>
        <translation>Tilføj eller vælg et garn, før du vælger dets farve</translation>
    </message>
    <message>
        <source>Yarn Colour</source>
        <translation>Garnets farve</translation>
    </message>
    <message>
        <source>This yarn is no longer in the yarn bank.</source>
        <translation>Dette garn er ikke længere i garnbanken.</translation>
    </message>
</context>
<context>
    <name>carvolin::YarnBankTableWindow</name>
    <message>
        <source>Yarn Bank Table</source>
        <translation>Garnbankens tabel</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Søg:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>Words of the yarn, such as navy cotton 5/2</source>
        <translation>Ord fra garnet, såsom marineblå bomuld 5/2</translation>
    </message>
    <message>
        <source>Yarns</source>
        <translation>Garn</translation>
    </message>
    <message>
        <source>Check The Figure</source>
        <translation>Kontrollér tallet</translation>
    </message>
    <message>
        <source>%1 yarns</source>
        <translation>%1 garner</translation>
    </message>
    <message>
        <source>%1 yarns so far</source>
        <translation>%1 garner indtil videre</translation>
    </message>
    <message>
        <source>%1 of %2 yarns found</source>
        <translation>%1 af %2 garner fundet</translation>
    </message>
    <message>
        <source>%1 of %2 yarns found so far</source>
        <translation>%1 af %2 garner fundet indtil videre</translation>
    </message>
    <message>
        <source>&amp;Sort By %1</source>
        <extracomment>%1 is a column heading of the yarn bank table</extracomment>
        <translation>&amp;Sortér efter %1</translation>
    </message>
    <message>
        <source>Sort By %1, &amp;Reversed</source>
        <extracomment>%1 is a column heading of the yarn bank table</extracomment>
        <translation>Sortér efter %1, &amp;omvendt</translation>
    </message>
    <message>
        <source>Save Changes To This Yarn?
%1</source>
        <translation>Gem ændringerne i dette garn?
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
        <translation>Løbelængden (meter pr. kilogram) skal være et tal, såsom 6773; &quot;%1&quot; er ikke et tal.</translation>
    </message>
    <message>
        <source>The yield (metres per kilogram) %1 is too big; it can be at most %2.</source>
        <translation>Løbelængden (meter pr. kilogram) %1 er for stor; den kan højst være %2.</translation>
    </message>
    <message>
        <source>The cost per kilogram %1 is too big to keep.</source>
        <translation>Prisen pr. kilogram %1 er for stor til at gemme.</translation>
    </message>
    <message>
        <source>The cost per kilogram must be an amount of money, such as 18.50; &quot;%1&quot; is not a number.</source>
        <translation>Prisen pr. kilogram skal være et beløb, såsom 18,50; &quot;%1&quot; er ikke et tal.</translation>
    </message>
    <message>
        <source>The Yield - Metres/Kilogram Box Is Empty.
Every Figure Of A Yarn Needs Its Yield: Type The Metres Per Kilogram (Such As 6773), Or Double-Click The Box To Work It Out With The Converter, Then Save Again.</source>
        <translation>Feltet Løbelængde - meter/kilogram er tomt.
Alle et garns tal kræver dets løbelængde: skriv antal meter pr. kilogram (såsom 6773), eller dobbeltklik på feltet for at regne den ud med omregningen, og gem så igen.</translation>
    </message>
    <message>
        <source>Yield - Metres/Kilogram</source>
        <translation>Løbelængde - meter/kilogram</translation>
    </message>
    <message>
        <source>Cost Per Kilogram</source>
        <translation>Pris pr. kilogram</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Use the shared yarn bank at a server, as postgresql://user@host:5432/database.</source>
        <translation>Brug den delte garnbank på en server, som postgresql://bruger@vært:5432/database.</translation>
    </message>
    <message>
        <source>address</source>
        <extracomment>the value the --yarn-bank option takes, in the command-line help</extracomment>
        <translation>adresse</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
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
Planering av garnvikt och kostnad för handvävare.

Carvolin är fri programvara: du får sprida och ändra den enligt villkoren i GNU General Public License, version 3 eller (om du vill) någon senare version (GPL-3.0-or-later). Den levereras utan garanti. Hela licensen finns i filen LICENSE som följer med programmet och på https://www.gnu.org/licenses/gpl-3.0.html.

Byggd med:
Qt %2, GNU LGPL version 3 (LGPL-3.0-only)
SQLite, genom Qt:s SQL-drivrutin, public domain
libcsv %3, GNU LGPL version 2.1 eller senare (LGPL-2.1-or-later)</translation>
    </message>
</context>
<context>
    <name>ClothPicture</name>
    <message>
        <source>(guessed from its name)</source>
        <translation>(gissad från namnet)</translation>
    </message>
    <message>
        <source>(the draft&apos;s own colour)</source>
        <translation>(mönsterritningens egen färg)</translation>
    </message>
    <message>
        <source>(no colour known)</source>
        <translation>(ingen känd färg)</translation>
    </message>
    <message>
        <source>There Are No Warp Or Weft Yarns Yet - Add Yarns On The Weft And Warp Pages To See The Cloth</source>
        <translation>Det finns inga varp- eller inslagsgarner än – lägg till garner på sidorna Inslag och Varp för att se tyget</translation>
    </message>
    <message>
        <source>There Are No Warp Yarns Yet - Add Yarns On The Warp Page To See The Cloth</source>
        <translation>Det finns inga varpgarner än – lägg till garner på sidan Varp för att se tyget</translation>
    </message>
    <message>
        <source>There Are No Weft Yarns Yet - Add Yarns On The Weft Page To See The Cloth</source>
        <translation>Det finns inga inslagsgarner än – lägg till garner på sidan Inslag för att se tyget</translation>
    </message>
</context>
<context>
    <name>ClothThreads</name>
    <message>
        <source>Plain Weave</source>
        <translation>Tuskaft</translation>
    </message>
    <message>
        <source>2/2 Twill</source>
        <translation>2/2 kypert</translation>
    </message>
    <message>
        <source>3/1 Twill</source>
        <translation>3/1 kypert</translation>
    </message>
    <message>
        <source>2/2 Basket</source>
        <translation>2/2 panama</translation>
    </message>
    <message>
        <source>%1-Shaft Draft %2</source>
        <extracomment>the name of an untitled draft: %1 its number of shafts, %2 a code that tells drafts apart</extracomment>
        <translation>Mönsterritning %2 för %1 skaft</translation>
    </message>
</context>
<context>
    <name>Construction</name>
    <message>
        <source>Please Enter Warp Pattern Repeat</source>
        <translation>Ange varprapporten</translation>
    </message>
    <message>
        <source>Please Enter Length Of Warp</source>
        <translation>Ange varplängden</translation>
    </message>
    <message>
        <source>Please Enter Warp Waste</source>
        <translation>Ange varpspillet</translation>
    </message>
    <message>
        <source>Please Enter Width of Yarn In Reed</source>
        <translation>Ange garnets bredd i skeden</translation>
    </message>
    <message>
        <source>Please Enter Weft Yarns / %1</source>
        <translation>Ange inslag per %1</translation>
    </message>
    <message>
        <source>Please Enter Pattern Repeat Of Weft</source>
        <translation>Ange inslagsrapporten</translation>
    </message>
    <message>
        <source>Please Enter A Number Of Repeats Of Warp Pattern From -32768 To 32767</source>
        <translation>Ange ett antal varprapporter från -32768 till 32767</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Length Of Warp</source>
        <translation>Ange en kortare varplängd</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Warp Waste</source>
        <translation>Ange ett mindre varpspill</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Width of Yarn In Reed</source>
        <translation>Ange en mindre bredd i skeden</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Number Of Weft Yarns / %1</source>
        <translation>Ange ett mindre antal inslag per %1</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Pattern Repeat Of Weft</source>
        <translation>Ange en mindre inslagsrapport</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Warp Pattern Repeat</source>
        <translation>Ange en mindre varprapport</translation>
    </message>
    <message>
        <source>Please Enter A Length Of Warp Other Than 0</source>
        <translation>Ange en annan varplängd än 0</translation>
    </message>
    <message>
        <source>Please Enter A Pattern Repeat Of Weft Other Than 0</source>
        <translation>Ange en annan inslagsrapport än 0</translation>
    </message>
    <message>
        <source>Ends Per %1</source>
        <translation>Trådar per %1</translation>
    </message>
    <message>
        <source>Picks Per %1</source>
        <translation>Inslag per %1</translation>
    </message>
    <message>
        <source>%1 In The Reed</source>
        <translation>%1 i skeden</translation>
    </message>
    <message>
        <source>%1 Of Warp</source>
        <translation>%1 varp</translation>
    </message>
    <message>
        <source>%1 %2: Is That Right?</source>
        <extracomment>%1 a figure, %2 what it measures (&quot;Picks Per Inch&quot;)</extracomment>
        <translation>%1 %2: stämmer det?</translation>
    </message>
</context>
<context>
    <name>CsvFormat</name>
    <message>
        <source>The CSV reader could not start.</source>
        <translation>CSV-läsaren kunde inte starta.</translation>
    </message>
    <message>
        <source>Line %1 Has A Quote Out Of Place. A Field With A Quote In It Must Be Wholly In Quotes, With Each Quote Inside Written Twice.</source>
        <translation>Rad %1 har ett citattecken på fel plats. Ett fält med citattecken i måste stå helt inom citattecken, och varje citattecken inuti skrivs två gånger.</translation>
    </message>
    <message>
        <source>The Quote Opened On Line %1 Is Never Closed.</source>
        <translation>Citattecknet som öppnas på rad %1 stängs aldrig.</translation>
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
        <translation>&amp;Annat tecken…</translation>
    </message>
    <message>
        <source>The Sign Of Your Money, Up To 4 Characters (For Example zł, R$, NZ$):</source>
        <translation>Tecknet för din valuta, högst 4 tecken (till exempel zł, R$, NZ$):</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; Is Too Long For A Currency Sign - Please Use Up To 4 Characters</source>
        <translation>”%1” är för långt för ett valutatecken – använd högst 4 tecken</translation>
    </message>
    <message>
        <source>&amp;As The System Sets It (%1)</source>
        <translation>&amp;Som systemet anger (%1)</translation>
    </message>
</context>
<context>
    <name>DesignDocument</name>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alla filer (*.*)</translation>
    </message>
    <message>
        <source>Text Files(*.txt)</source>
        <translation>Textfiler (*.txt)</translation>
    </message>
    <message>
        <source>Batch Files (*.bat)</source>
        <translation>Batch-filer (*.bat)</translation>
    </message>
    <message>
        <source>The Design Was Saved, But The Plan It Was Made From Could Not Be Written To %1 (%2).<byte value="xd"/>
Please Save The Design Again In Another Folder.</source>
        <translation>Designen sparades, men planen den gjordes från kunde inte skrivas till %1 (%2).<byte value="xd"/>
Spara designen igen i en annan mapp.</translation>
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
        <translation>Löplängd m/kg</translation>
    </message>
    <message>
        <source>Yield</source>
        <translation>Löplängd</translation>
    </message>
    <message>
        <source>Yarn Description</source>
        <translation>Garnbeskrivning</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Shots/Repeat</source>
        <translation>Inslag/rapport</translation>
    </message>
    <message>
        <source>YID</source>
        <extracomment>column heading: the yarn&apos;s number in the yarn bank</extracomment>
        <translation>ID</translation>
    </message>
    <message>
        <source>Ends/Repeat</source>
        <translation>Trådar/rapport</translation>
    </message>
    <message>
        <source>Warp Ends</source>
        <translation>Varptrådar</translation>
    </message>
    <message>
        <source>Totals = </source>
        <translation>Summa = </translation>
    </message>
</context>
<context>
    <name>DesignStyle</name>
    <message>
        <source>No yarn in the list holds every word typed. Esc brings the whole list back.</source>
        <translation>Inget garn i listan innehåller alla orden du skrev. Esc tar tillbaka hela listan.</translation>
    </message>
</context>
<context>
    <name>DraftDesign</name>
    <message>
        <source>The Draft&apos;s Warp Has More Yarns Than The 30 A Design Can Hold</source>
        <translation>Mönsterritningens varp har fler garner än de 30 som en design kan rymma</translation>
    </message>
    <message>
        <source>The Draft&apos;s Weft Has More Yarns Than The 30 A Design Can Hold</source>
        <translation>Mönsterritningens inslag har fler garner än de 30 som en design kan rymma</translation>
    </message>
    <message>
        <source>The Draft&apos;s Warp Has More Ends Than A Design Can Hold (32767)</source>
        <translation>Mönsterritningens varp har fler varptrådar än en design kan rymma (32767)</translation>
    </message>
    <message>
        <source>The Draft&apos;s Weft Repeat Has More Picks Than A Design Can Hold (32767)</source>
        <translation>Mönsterritningens inslagsrapport har fler inslag än en design kan rymma (32767)</translation>
    </message>
    <message>
        <source>Closing End</source>
        <translation>Avslutande tråd</translation>
    </message>
    <message>
        <source>Extra Ends</source>
        <translation>Extra varptrådar</translation>
    </message>
</context>
<context>
    <name>DraftEditing</name>
    <message>
        <source>Choose The Ends To Work On First</source>
        <translation>Välj först varptrådarna du vill arbeta med</translation>
    </message>
    <message>
        <source>Choose The Picks To Work On First</source>
        <translation>Välj först inslagen du vill arbeta med</translation>
    </message>
    <message>
        <source>A Draft Can Have At Most 100,000 Ends</source>
        <translation>En mönsterritning kan ha högst 100 000 varptrådar</translation>
    </message>
    <message>
        <source>A Draft Can Have At Most 100,000 Picks</source>
        <translation>En mönsterritning kan ha högst 100 000 inslag</translation>
    </message>
    <message>
        <source>Put The Cursor Where The New Threads Go First</source>
        <translation>Placera först markören där de nya trådarna ska in</translation>
    </message>
    <message>
        <source>Put The Cursor On The First Thread To Delete</source>
        <translation>Placera markören på den första tråden som ska tas bort</translation>
    </message>
    <message>
        <source>A Draft Keeps At Least One End</source>
        <translation>En mönsterritning behåller minst en varptråd</translation>
    </message>
    <message>
        <source>A Draft Keeps At Least One Pick</source>
        <translation>En mönsterritning behåller minst ett inslag</translation>
    </message>
    <message>
        <source>Repeat A Run At Least Once</source>
        <translation>Upprepa en följd minst en gång</translation>
    </message>
    <message>
        <source>A Point Needs A Run Of At Least Three Threads</source>
        <translation>En spets behöver en följd på minst tre trådar</translation>
    </message>
    <message>
        <source>The Draft Has No Shafts</source>
        <translation>Mönsterritningen har inga skaft</translation>
    </message>
    <message>
        <source>The Draft Has No Treadles</source>
        <translation>Mönsterritningen har inga trampor</translation>
    </message>
    <message>
        <source>Put The Cursor On The First Pick To Treadle</source>
        <translation>Placera markören på det första inslaget som ska trampas</translation>
    </message>
    <message>
        <source>Put The Cursor On The First Pick To Colour</source>
        <translation>Placera markören på det första inslaget som ska färgas</translation>
    </message>
    <message>
        <source>Put The Cursor On The First End To Draw In</source>
        <translation>Placera markören på den första varptråden som ska solvas</translation>
    </message>
    <message>
        <source>The Liftplan Has More Than 64 Different Lifts: No Tie-Up Holds It</source>
        <translation>Lyftplanen har fler än 64 olika lyft: ingen uppknytning rymmer den</translation>
    </message>
    <message>
        <source>A Draft Has 1 To 64 Shafts</source>
        <translation>En mönsterritning har 1 till 64 skaft</translation>
    </message>
    <message>
        <source>A Draft Has 1 To 64 Treadles</source>
        <translation>En mönsterritning har 1 till 64 trampor</translation>
    </message>
    <message>
        <source>A Liftplan Has No Treadles: Change It To A Tie-Up First</source>
        <translation>En lyftplan har inga trampor: gör om den till en uppknytning först</translation>
    </message>
    <message>
        <source>Choose A Yarn To Paint With First</source>
        <translation>Välj först ett garn att måla med</translation>
    </message>
</context>
<context>
    <name>DraftImport</name>
    <message>
        <source>Check The Figure</source>
        <translation>Kontrollera talet</translation>
    </message>
    <message>
        <source>Ends Per Centimetre</source>
        <translation>Trådar per cm</translation>
    </message>
    <message>
        <source>Ends Per Inch</source>
        <translation>Trådar per tum</translation>
    </message>
    <message>
        <source>Picks Per Centimetre</source>
        <translation>Inslag per cm</translation>
    </message>
    <message>
        <source>Picks Per Inch</source>
        <translation>Inslag per tum</translation>
    </message>
    <message>
        <source>The WIF File Does Not Give The %1 Of The Draft.<byte value="xd"/>
Please Enter The %1:</source>
        <translation>WIF-filen anger inte %1 för mönsterritningen.<byte value="xd"/>
Ange %1:</translation>
    </message>
    <message>
        <source>Import WIF</source>
        <translation>Importera WIF</translation>
    </message>
    <message>
        <source>The %1 Must Be A Number Above 0 And Up To 1000, Not &quot;%2&quot;.<byte value="xd"/>
Nothing Was Imported.</source>
        <translation>%1 måste vara ett tal över 0 och högst 1000, inte ”%2”.<byte value="xd"/>
Ingenting importerades.</translation>
    </message>
    <message>
        <source>WIF Files (*.wif)</source>
        <translation>WIF-filer (*.wif)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
    <message>
        <source>The File %1 Could Not Be Read (%2).</source>
        <translation>Filen %1 kunde inte läsas (%2).</translation>
    </message>
    <message>
        <source>%1 Cannot Be Imported.<byte value="xd"/>
%2<byte value="xd"/>
Nothing Was Imported.</source>
        <translation>%1 kan inte importeras.<byte value="xd"/>
%2<byte value="xd"/>
Ingenting importerades.</translation>
    </message>
    <message>
        <source>%1 Cannot Be Imported.<byte value="xd"/>
%2.<byte value="xd"/>
Nothing Was Imported.</source>
        <translation>%1 kan inte importeras.<byte value="xd"/>
%2.<byte value="xd"/>
Ingenting importerades.</translation>
    </message>
</context>
<context>
    <name>DraftPrint</name>
    <message>
        <source>%1 Shafts, Liftplan</source>
        <translation>%1 skaft, lyftplan</translation>
    </message>
    <message>
        <source>%1 Shafts, %2 Treadles</source>
        <translation>%1 skaft, %2 trampor</translation>
    </message>
    <message>
        <source>Rising Shed</source>
        <translation>Stigande skäl</translation>
    </message>
    <message>
        <source>Sinking Shed</source>
        <translation>Sjunkande skäl</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Mönsterritning</translation>
    </message>
    <message>
        <source> - %1 Ends, %2 Picks In The Repeat; %3; %4</source>
        <translation> – %1 varptrådar, %2 inslag i rapporten; %3; %4</translation>
    </message>
    <message>
        <source>Ends %1–%2, Picks %3–%4</source>
        <translation>Varptrådar %1–%2, inslag %3–%4</translation>
    </message>
</context>
<context>
    <name>DraftYarns</name>
    <message>
        <source>Warp colour %1 (%2)</source>
        <translation>Varpfärg %1 (%2)</translation>
    </message>
    <message>
        <source>Weft colour %1 (%2)</source>
        <translation>Inslagsfärg %1 (%2)</translation>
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
        <translation>%1 kunde inte läsas från garndatabasen (%2).</translation>
    </message>
    <message>
        <source>Row %1 (Line %2 Of The File): %3</source>
        <translation>Rad %1 (rad %2 i filen): %3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Rad %1: %2</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Cannot Be Used: %2</source>
        <translation>Garndatabasen %1 kan inte användas: %2</translation>
    </message>
    <message>
        <source>&amp;Import Yarns…</source>
        <translation>&amp;Importera garner…</translation>
    </message>
    <message>
        <source>Export &amp;Yarn Bank…</source>
        <translation>Exportera &amp;garnbanken…</translation>
    </message>
    <message>
        <source>Export &amp;Suppliers…</source>
        <translation>Exportera &amp;leverantörer…</translation>
    </message>
    <message>
        <source>Export &amp;WIF…</source>
        <translation>Exportera &amp;WIF…</translation>
    </message>
    <message>
        <source>Im&amp;port WIF…</source>
        <translation>Importera WI&amp;F…</translation>
    </message>
    <message>
        <source>Export Yarn Bank</source>
        <translation>Exportera garnbanken</translation>
    </message>
    <message>
        <source>The Yarn Bank</source>
        <extracomment>what could not be read or written, the subject of a sentence</extracomment>
        <translation>Garnbanken</translation>
    </message>
    <message>
        <source>Export Suppliers</source>
        <translation>Exportera leverantörer</translation>
    </message>
    <message>
        <source>The Supplier List</source>
        <extracomment>what could not be read or written, the subject of a sentence</extracomment>
        <translation>Leverantörslistan</translation>
    </message>
    <message>
        <source>Export Materials</source>
        <translation>Exportera materialförteckningen</translation>
    </message>
    <message>
        <source>The List Of Materials</source>
        <extracomment>what could not be written, the subject of a sentence</extracomment>
        <translation>Materialförteckningen</translation>
    </message>
    <message>
        <source>Please Save Or Cancel The Yarn Or Supplier Being Edited Before Importing Yarns.</source>
        <translation>Spara eller avbryt garnet eller leverantören du redigerar innan du importerar garner.</translation>
    </message>
    <message>
        <source>Import Yarns</source>
        <translation>Importera garner</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
    <message>
        <source>The File %1 Could Not Be Read (%2).</source>
        <translation>Filen %1 kunde inte läsas (%2).</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
%2<byte value="xd"/>
Nothing Was Imported.</source>
        <translation>%1<byte value="xd"/>
%2<byte value="xd"/>
Ingenting importerades.</translation>
    </message>
    <message>
        <source>%1 Holds No Yarn That Can Be Imported.<byte value="xd"/>
%2</source>
        <translation>%1 innehåller inget garn som kan importeras.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Every Yarn In %1 Is Already In The Yarn Bank.<byte value="xd"/>
Nothing Was Imported.</source>
        <translation>Alla garner i %1 finns redan i garnbanken.<byte value="xd"/>
Ingenting importerades.</translation>
    </message>
    <message>
        <source>Suppliers To Be Added To The Supplier List: %1.</source>
        <translation>Leverantörer som läggs till i leverantörslistan: %1.</translation>
    </message>
    <message>
        <source>The File Is Not UTF-8 Text, So It Was Read As Windows-1252.</source>
        <translation>Filen är inte UTF-8-text, så den lästes som Windows-1252.</translation>
    </message>
    <message>
        <source>Columns Not Used: %1.</source>
        <translation>Kolumner som inte används: %1.</translation>
    </message>
    <message>
        <source>… And %1 More, Listed Under Show Details.</source>
        <translation>… och %1 till, listade under Visa detaljer.</translation>
    </message>
    <message>
        <source>Choose Import To Store Them, Or Cancel To Store Nothing.</source>
        <translation>Välj Importera för att spara dem, eller Avbryt för att inte spara något.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>The Yarns Could Not Be Stored (%1).<byte value="xd"/>
Nothing Was Imported; The Yarn Bank Is As It Was.</source>
        <translation>Garnerna kunde inte sparas (%1).<byte value="xd"/>
Ingenting importerades; garnbanken är som den var.</translation>
    </message>
    <message>
        <source>Export WIF</source>
        <translation>Exportera WIF</translation>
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
        <translation>En WIF-fil behöver varptrådar och inslag.<byte value="xd"/>
Lägg till designens varp- och inslagsgarner och exportera sedan WIF-filen.</translation>
    </message>
    <message numerus="yes">
        <source>%n Of The Yarns In This File Are Already In The Yarn Bank (Same Description, Color And Supplier).<byte value="xd"/>
Skip Them And Add Only The Others?</source>
        <translation>
            <numerusform>%n garn i den här filen finns redan i garnbanken (samma beskrivning, färg och leverantör).<byte value="xd"/>
Hoppa över det och lägga till bara de andra?</numerusform>
            <numerusform>%n av garnerna i den här filen finns redan i garnbanken (samma beskrivning, färg och leverantör).<byte value="xd"/>
Hoppa över dem och lägga till bara de andra?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Yarns From %1 Will Be Added To The Yarn Bank.</source>
        <translation>
            <numerusform>%n garn från %1 läggs till i garnbanken.</numerusform>
            <numerusform>%n garner från %1 läggs till i garnbanken.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Yarns Already In The Yarn Bank Will Be Skipped.</source>
        <translation>
            <numerusform>%n garn som redan finns i garnbanken hoppas över.</numerusform>
            <numerusform>%n garner som redan finns i garnbanken hoppas över.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Yarns Were Added To The Yarn Bank.</source>
        <translation>
            <numerusform>%n garn lades till i garnbanken.</numerusform>
            <numerusform>%n garner lades till i garnbanken.</numerusform>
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
        <translation>Tygets data kunde inte sparas i:
%1

%2

En tidigare fil med samma namn lämnas som den var och designen finns kvar här – välj en annan mapp eller ett annat filnamn och spara igen</translation>
    </message>
    <message>
        <source>The Fabric Data File Could Not Be Read:
%1

Line %2: %3

The Design On Show Has Not Been Changed - Please Choose A File Saved With &quot;Save Fabric Construction&quot;</source>
        <extracomment>%2 is the line&apos;s number, %3 what is wrong with it</extracomment>
        <translation>Tygets datafil kunde inte läsas:
%1

Rad %2: %3

Designen som visas har inte ändrats – välj en fil som sparats med ”Spara tygets uppbyggnad”</translation>
    </message>
    <message>
        <source>The Fabric Data File Could Not Be Read:
%1

%2

The Design On Show Has Not Been Changed - Please Choose A File Saved With &quot;Save Fabric Construction&quot;</source>
        <translation>Tygets datafil kunde inte läsas:
%1

%2

Designen som visas har inte ändrats – välj en fil som sparats med ”Spara tygets uppbyggnad”</translation>
    </message>
</context>
<context>
    <name>FabricFileReader</name>
    <message>
        <source>the yarn ID of weft yarn %1</source>
        <translation>garn-ID för inslagsgarn %1</translation>
    </message>
    <message>
        <source>the yarn ID of warp yarn %1</source>
        <translation>garn-ID för varpgarn %1</translation>
    </message>
    <message>
        <source>the yield of weft yarn %1</source>
        <translation>löplängden för inslagsgarn %1</translation>
    </message>
    <message>
        <source>the yield of warp yarn %1</source>
        <translation>löplängden för varpgarn %1</translation>
    </message>
    <message>
        <source>the shots of weft yarn %1</source>
        <translation>inslagen för inslagsgarn %1</translation>
    </message>
    <message>
        <source>the shots of warp yarn %1</source>
        <translation>inslagen för varpgarn %1</translation>
    </message>
    <message>
        <source>the weight of weft yarn %1</source>
        <translation>vikten för inslagsgarn %1</translation>
    </message>
    <message>
        <source>the weight of warp yarn %1</source>
        <translation>vikten för varpgarn %1</translation>
    </message>
    <message>
        <source>the cost of weft yarn %1</source>
        <translation>kostnaden för inslagsgarn %1</translation>
    </message>
    <message>
        <source>the cost of warp yarn %1</source>
        <translation>kostnaden för varpgarn %1</translation>
    </message>
    <message>
        <source>the repeat ends of weft yarn %1</source>
        <translation>trådarna i rapporten för inslagsgarn %1</translation>
    </message>
    <message>
        <source>the repeat ends of warp yarn %1</source>
        <translation>trådarna i rapporten för varpgarn %1</translation>
    </message>
    <message>
        <source>%1 Is A WIF Draft, Not A Fabric Design - Use File &gt; Import WIF To Read It</source>
        <translation>%1 är en WIF-mönsterritning, inte en tygdesign – använd Arkiv &gt; Importera WIF för att läsa den</translation>
    </message>
    <message>
        <source>%1 Is Not A Fabric Design</source>
        <translation>%1 är inte en tygdesign</translation>
    </message>
    <message>
        <source>%1 Is Not A Number</source>
        <extracomment>%1 is the label the file gives the figure, as &quot;Reed Width&quot;</extracomment>
        <translation>%1 är inte ett tal</translation>
    </message>
    <message>
        <source>The value %1 given for %2 is out of the range this program can hold.</source>
        <extracomment>%2 names the figure, as &quot;the reed width&quot;</extracomment>
        <translation>Värdet %1 som anges för %2 ligger utanför det som programmet kan hantera.</translation>
    </message>
    <message>
        <source>the reed width</source>
        <translation>skedbredden</translation>
    </message>
    <message>
        <source>the picks per inch</source>
        <translation>inslagen per tum</translation>
    </message>
    <message>
        <source>the weft pattern repeat</source>
        <translation>inslagsrapporten</translation>
    </message>
    <message>
        <source>the warp pattern repeat</source>
        <translation>varprapporten</translation>
    </message>
    <message>
        <source>the number of warp ends</source>
        <translation>antalet varptrådar</translation>
    </message>
    <message>
        <source>the warp length</source>
        <translation>varplängden</translation>
    </message>
    <message>
        <source>the warp waste</source>
        <translation>varpspillet</translation>
    </message>
    <message>
        <source>The value %1 given for the number of warp repeats is out of the range this program can hold (-32768 to 32767).</source>
        <translation>Värdet %1 som anges för antalet varprapporter ligger utanför det som programmet kan hantera (-32768 till 32767).</translation>
    </message>
    <message>
        <source>The file ends where the number of weft yarns should follow.</source>
        <translation>Filen tar slut där antalet inslagsgarner skulle komma.</translation>
    </message>
    <message>
        <source>The file ends where the number of warp yarns should follow.</source>
        <translation>Filen tar slut där antalet varpgarner skulle komma.</translation>
    </message>
    <message>
        <source>The file announces %1 weft yarns, but a fabric holds at most %2.</source>
        <translation>Filen anger %1 inslagsgarner, men ett tyg rymmer högst %2.</translation>
    </message>
    <message>
        <source>The file announces %1 warp yarns, but a fabric holds at most %2.</source>
        <translation>Filen anger %1 varpgarner, men ett tyg rymmer högst %2.</translation>
    </message>
    <message>
        <source>The value %1 given for %2 is not a number.</source>
        <extracomment>%2 names the figure, as &quot;the yield of weft yarn 3&quot;</extracomment>
        <translation>Värdet %1 som anges för %2 är inte ett tal.</translation>
    </message>
    <message>
        <source>The value %1 given for %2 is out of the range this program can hold (%3 to %4).</source>
        <translation>Värdet %1 som anges för %2 ligger utanför det som programmet kan hantera (%3 till %4).</translation>
    </message>
    <message>
        <source>The weights or costs of the weft yarns add up to more than this program can hold.</source>
        <translation>Inslagsgarnernas vikter eller kostnader blir sammanlagt mer än programmet kan hantera.</translation>
    </message>
    <message>
        <source>The weights or costs of the warp yarns add up to more than this program can hold.</source>
        <translation>Varpgarnernas vikter eller kostnader blir sammanlagt mer än programmet kan hantera.</translation>
    </message>
    <message>
        <source>The repeat ends of the warp yarns add up to %1, more than this program can hold (32767).</source>
        <translation>Varpgarnernas trådar i rapporten blir sammanlagt %1, mer än programmet kan hantera (32767).</translation>
    </message>
    <message>
        <source>It is not an ordinary file (a device or a pipe, perhaps), so it cannot be a fabric data file.</source>
        <translation>Det är inte en vanlig fil (kanske en enhet eller ett rör), så det kan inte vara en datafil för tyg.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Det är en mapp, inte en fil.</translation>
    </message>
    <message>
        <source>The file could not be opened (%1).</source>
        <translation>Filen kunde inte öppnas (%1).</translation>
    </message>
    <message>
        <source>At %1 bytes it is far too large to be a fabric data file.</source>
        <translation>Med %1 byte är den alldeles för stor för att vara en datafil för tyg.</translation>
    </message>
    <message>
        <source>The file could not be read (%1).</source>
        <translation>Filen kunde inte läsas (%1).</translation>
    </message>
    <message>
        <source>At more than %1 bytes it is far too large to be a fabric data file.</source>
        <translation>Med mer än %1 byte är den alldeles för stor för att vara en datafil för tyg.</translation>
    </message>
    <message numerus="yes">
        <source>The file ends inside weft yarn %1: line %2 announces %n weft yarns of %3 lines each.</source>
        <translation>
            <numerusform>Filen tar slut inne i inslagsgarn %1: rad %2 anger %n inslagsgarn med %3 rader vart.</numerusform>
            <numerusform>Filen tar slut inne i inslagsgarn %1: rad %2 anger %n inslagsgarner med %3 rader vart.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file ends inside warp yarn %1: line %2 announces %n warp yarns of %3 lines each.</source>
        <translation>
            <numerusform>Filen tar slut inne i varpgarn %1: rad %2 anger %n varpgarn med %3 rader vart.</numerusform>
            <numerusform>Filen tar slut inne i varpgarn %1: rad %2 anger %n varpgarner med %3 rader vart.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FabricFileWriter</name>
    <message>
        <source>%1: there is no folder %2</source>
        <extracomment>%1 is the system&apos;s own reason, %2 the folder</extracomment>
        <translation>%1: mappen %2 finns inte</translation>
    </message>
    <message>
        <source>%1: the folder %2 takes no new files and the file itself is read-only</source>
        <translation>%1: mappen %2 tar inte emot nya filer och själva filen är skrivskyddad</translation>
    </message>
    <message>
        <source>%1: the folder %2 takes no new files</source>
        <translation>%1: mappen %2 tar inte emot nya filer</translation>
    </message>
    <message>
        <source>%1: the file is read-only</source>
        <translation>%1: filen är skrivskyddad</translation>
    </message>
    <message>
        <source>The file could not be created (%1).</source>
        <translation>Filen kunde inte skapas (%1).</translation>
    </message>
    <message>
        <source>Writing the file failed (%1).</source>
        <translation>Det gick inte att skriva filen (%1).</translation>
    </message>
    <message>
        <source>The file could not be completed (%1).</source>
        <translation>Filen kunde inte slutföras (%1).</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <source>%1 Could Not Be Written To %2 (%3).<byte value="xd"/>
Please Choose Another Folder Or File Name.</source>
        <translation>%1 kunde inte skrivas till %2 (%3).<byte value="xd"/>
Välj en annan mapp eller ett annat filnamn.</translation>
    </message>
    <message>
        <source>Write The Column Headings In %1?

Yes: In %1, To Read Yourself.
No: In English, For Spreadsheets And Weaving Programs That Read Carvolin&apos;s Files.</source>
        <translation>Skriva kolumnrubrikerna på %1?

Ja: på %1, för att läsa själv.
Nej: på engelska, för kalkylprogram och vävprogram som läser Carvolins filer.</translation>
    </message>
    <message>
        <source>Column Headings</source>
        <translation>Kolumnrubriker</translation>
    </message>
</context>
<context>
    <name>FinishedSizePlan</name>
    <message>
        <source>Please Enter The %1</source>
        <translation>%1: ange ett värde</translation>
    </message>
    <message>
        <source>The %1 Must Be A Number - Please Correct It</source>
        <translation>%1 måste vara ett tal – rätta det</translation>
    </message>
    <message>
        <source>The %1 Must Be Greater Than 0 - Please Correct It</source>
        <translation>%1 måste vara större än 0 – rätta det</translation>
    </message>
    <message>
        <source>The %1 Cannot Be Negative - Please Correct It</source>
        <translation>%1 kan inte vara negativ – rätta det</translation>
    </message>
    <message>
        <source>The %1 Must Be A Percentage From 0 To Less Than 100 - Please Correct It</source>
        <translation>%1 måste vara ett procenttal från 0 till under 100 – rätta det</translation>
    </message>
    <message>
        <source>Number Of Pieces</source>
        <translation>Antal stycken</translation>
    </message>
    <message>
        <source>Finished Length Of One Piece</source>
        <translation>Färdig längd för ett stycke</translation>
    </message>
    <message>
        <source>Finished Width</source>
        <translation>Färdig bredd</translation>
    </message>
    <message>
        <source>Hem Or Fringe Allowance</source>
        <translation>Fåll- eller fransmån</translation>
    </message>
    <message>
        <source>Extra Length For Sampling</source>
        <translation>Extra längd för provvävning</translation>
    </message>
    <message>
        <source>Loom Waste</source>
        <translation>Spill</translation>
    </message>
    <message>
        <source>Ends Per Inch</source>
        <translation>Trådar per tum</translation>
    </message>
    <message>
        <source>Ends Per Centimetre</source>
        <translation>Trådar per cm</translation>
    </message>
    <message>
        <source>Picks Per Inch</source>
        <translation>Inslag per tum</translation>
    </message>
    <message>
        <source>Picks Per Centimetre</source>
        <translation>Inslag per cm</translation>
    </message>
    <message>
        <source>Take-Up In Length</source>
        <translation>Invävning i längd</translation>
    </message>
    <message>
        <source>Shrinkage In Length</source>
        <translation>Krympning i längd</translation>
    </message>
    <message>
        <source>Draw-In In Width</source>
        <translation>Indragning i bredd</translation>
    </message>
    <message>
        <source>Shrinkage In Width</source>
        <translation>Krympning i bredd</translation>
    </message>
    <message>
        <source>Ends In One Warp Pattern Repeat</source>
        <translation>Trådar i en varprapport</translation>
    </message>
    <message>
        <source>The Number Of Pieces Must Be A Whole Number - Please Correct It</source>
        <translation>Antal stycken måste vara ett heltal – rätta det</translation>
    </message>
    <message>
        <source>The Ends In One Warp Pattern Repeat Must Be A Whole Number - Please Correct It</source>
        <translation>Trådar i en varprapport måste vara ett heltal – rätta det</translation>
    </message>
    <message>
        <source>This Plan Needs More Than %1 Warp Ends - Please Check The Finished Width And The Sett</source>
        <translation>Planen behöver fler än %1 varptrådar – kontrollera färdig bredd och varptäthet</translation>
    </message>
    <message>
        <source>The Warp Pattern Repeat Is Wider Than The Warp (%1 Ends) - Please Correct It</source>
        <translation>Varprapporten är bredare än varpen (%1 varptrådar) – rätta det</translation>
    </message>
    <message>
        <source>      adding the percentages: %1</source>
        <extracomment>the same figure worked out the shortcut way, by adding the loss percentages</extracomment>
        <translation>      med procenten adderade: %1</translation>
    </message>
    <message>
        <source>Woven length of one piece: %1</source>
        <translation>Vävd längd för ett stycke: %1</translation>
    </message>
    <message>
        <source>Length to weave: %1</source>
        <translation>Längd att väva: %1</translation>
    </message>
    <message>
        <source>Warp length with loom waste: %1</source>
        <translation>Varplängd med spill: %1</translation>
    </message>
    <message>
        <source>Width in the reed: %1</source>
        <translation>Bredd i skeden: %1</translation>
    </message>
    <message>
        <source>Warp ends (rounded up to a whole end): %1</source>
        <translation>Varptrådar (avrundat uppåt till hel tråd): %1</translation>
    </message>
    <message>
        <source>%1 repeats of %2 ends make %3 ends, not %4: the width in the reed is then %5</source>
        <translation>%1 rapporter på %2 trådar ger %3 trådar, inte %4: bredden i skeden blir då %5</translation>
    </message>
    <message>
        <source>Width in the reed for %1 ends at the sett: %2</source>
        <translation>Bredd i skeden för %1 trådar vid varptätheten: %2</translation>
    </message>
    <message>
        <source>Planned With The Finished-Size Planner:</source>
        <translation>Planerat med planeraren för färdigt mått:</translation>
    </message>
    <message>
        <source>%1 Piece, Each %2 Long And %3 Wide When Finished</source>
        <translation>%1 stycke, vart och ett %2 långt och %3 brett när det är färdigt</translation>
    </message>
    <message>
        <source>%1 Pieces, Each %2 Long And %3 Wide When Finished</source>
        <translation>%1 stycken, vart och ett %2 långt och %3 brett när det är färdigt</translation>
    </message>
    <message>
        <source>Hems %1 A Piece, Sampling %2, Loom Waste %3</source>
        <translation>Fåll %1 per stycke, provvävning %2, spill %3</translation>
    </message>
    <message>
        <source>Take-Up %1, Shrinkage In Length %2, Draw-In %3, Shrinkage In Width %4</source>
        <translation>Invävning %1, krympning i längd %2, indragning %3, krympning i bredd %4</translation>
    </message>
    <message>
        <source>Sett %1 Ends Per %2</source>
        <translation>Varptäthet %1 trådar per %2</translation>
    </message>
    <message>
        <source>Sett %1 Ends And %2 Picks Per %3</source>
        <translation>Täthet %1 trådar och %2 inslag per %3</translation>
    </message>
    <message>
        <source>Woven Length Of A Piece %1 %2, Warp Length With Loom Waste %3 %2, Width In The Reed %4 %2, %5 Ends</source>
        <translation>Vävd längd för ett stycke %1 %2, varplängd med spill %3 %2, bredd i skeden %4 %2, %5 varptrådar</translation>
    </message>
    <message numerus="yes">
        <source>Warp pattern: %n repeats of %1 ends</source>
        <translation>
            <numerusform>Varpmönster: %n rapport på %1 trådar</numerusform>
            <numerusform>Varpmönster: %n rapporter på %1 trådar</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FloatCheck</name>
    <message>
        <source>Warp float of %1 ends over picks %2–%3 at end %4 on the back</source>
        <translation>Varpflottering över %1 inslag (inslag %2–%3) vid varptråd %4 på baksidan</translation>
    </message>
    <message>
        <source>Warp float of %1 ends over picks %2–%3 at end %4</source>
        <translation>Varpflottering över %1 inslag (inslag %2–%3) vid varptråd %4</translation>
    </message>
    <message>
        <source>Weft float of %1 picks over ends %2–%3 at pick %4 on the back</source>
        <translation>Inslagsflottering över %1 varptrådar (varptrådar %2–%3) vid inslag %4 på baksidan</translation>
    </message>
    <message>
        <source>Weft float of %1 picks over ends %2–%3 at pick %4</source>
        <translation>Inslagsflottering över %1 varptrådar (varptrådar %2–%3) vid inslag %4</translation>
    </message>
</context>
<context>
    <name>GridAccessible</name>
    <message>
        <source>Open the list of yarns</source>
        <translation>Öppna garnlistan</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h2&gt;Instructions&lt;/h2&gt;&lt;p&gt;The guide file, %1, was not found.&lt;/p&gt;&lt;p&gt;Carvolin looked for it in:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;&lt;p&gt;Put %1 into one of these places, or install Carvolin again, and choose Instructions once more.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h2&gt;Handledning&lt;/h2&gt;&lt;p&gt;Handledningens fil, %1, hittades inte.&lt;/p&gt;&lt;p&gt;Carvolin letade efter den i:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;&lt;p&gt;Lägg %1 på ett av de här ställena, eller installera Carvolin igen, och välj Handledning en gång till.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Carvolin stays in %1.</source>
        <translation>Carvolin fortsätter på %1.</translation>
    </message>
    <message>
        <source>Carvolin will be in %1 from its next start. Close Carvolin and start it again to see it.</source>
        <translation>Carvolin blir på %1 från nästa start. Stäng Carvolin och starta det igen för att se det.</translation>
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
        <translation>Garnbeskrivning</translation>
    </message>
    <message>
        <source>Color </source>
        <translation>Färg </translation>
    </message>
    <message>
        <source>m/kg </source>
        <translation>m/kg </translation>
    </message>
    <message>
        <source>Yield </source>
        <translation>Löplängd </translation>
    </message>
    <message>
        <source>Shots/Ends </source>
        <translation>Inslag/trådar </translation>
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
        <translation>Totalt kg </translation>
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
        <translation>Inslagsgarner:</translation>
    </message>
    <message>
        <source>Weft Totals:</source>
        <translation>Summa inslag:</translation>
    </message>
    <message>
        <source>Warp Yarns:</source>
        <translation>Varpgarner:</translation>
    </message>
    <message>
        <source>Warp Totals:</source>
        <translation>Summa varp:</translation>
    </message>
    <message>
        <source>  Fabric Totals:</source>
        <translation>  Summa för tyget:</translation>
    </message>
    <message>
        <source>The Weights And Costs Of So Many %1 Are Too Large To Compute - Please Enter Fewer &quot;%1 Woven&quot;</source>
        <translation>Vikterna och kostnaderna för så många %1 blir för stora att räkna ut – ange ett mindre tal i ”Vävda %1”</translation>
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
        <translation>Vävda meter</translation>
    </message>
    <message>
        <source>Yards Woven</source>
        <translation>Vävda yards</translation>
    </message>
    <message>
        <source>Weft Yarn</source>
        <translation>Inslagsgarn</translation>
    </message>
    <message>
        <source>Weft Totals</source>
        <translation>Summa inslag</translation>
    </message>
    <message>
        <source>Warp Yarn</source>
        <translation>Varpgarn</translation>
    </message>
    <message>
        <source>Warp Totals</source>
        <translation>Summa varp</translation>
    </message>
    <message>
        <source>Fabric Totals</source>
        <translation>Summa för tyget</translation>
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
        <translation>%1 gram i lager</translation>
    </message>
    <message>
        <source>%1 Ounces On Hand</source>
        <translation>%1 uns i lager</translation>
    </message>
    <message>
        <source>%1 Kilograms On Hand</source>
        <translation>%1 kilogram i lager</translation>
    </message>
    <message>
        <source>%1 Pounds On Hand</source>
        <translation>%1 pund i lager</translation>
    </message>
    <message>
        <source>%1 Picks Per Centimetre</source>
        <translation>%1 inslag per cm</translation>
    </message>
    <message>
        <source>%1 Picks Per Inch</source>
        <translation>%1 inslag per tum</translation>
    </message>
    <message>
        <source>%1 Ends Per Centimetre</source>
        <translation>%1 trådar per cm</translation>
    </message>
    <message>
        <source>%1 Ends Per Inch</source>
        <translation>%1 trådar per tum</translation>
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
        <translation>varptråd</translation>
    </message>
    <message>
        <source>ends</source>
        <translation>varptrådar</translation>
    </message>
    <message>
        <source>thread</source>
        <extracomment>a word the weaver may type after a count of threads (&quot;20 threads&quot;), lower case</extracomment>
        <translation>tråd</translation>
    </message>
    <message>
        <source>threads</source>
        <translation>trådar</translation>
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
        <translation>skott</translation>
    </message>
    <message>
        <source>shots</source>
        <translation>skott</translation>
    </message>
    <message>
        <source>pick</source>
        <extracomment>a word the weaver may type after a count of picks (&quot;24 picks&quot;), lower case</extracomment>
        <translation>inslag</translation>
    </message>
    <message>
        <source>picks</source>
        <translation>inslag</translation>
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
        <translation>%1: ”%2” är inte ett tal</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; - Please Type The Number Without Separating Its Thousands</source>
        <translation>%1: ”%2” – skriv talet utan att skilja tusentalen åt</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; Could Be %3 Or %4 - Please Write A Decimal Point (%3)</source>
        <translation>%1: ”%2” kan vara %3 eller %4 – skriv ett decimaltecken (%3)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; Is Not A Number - Please Type The Number Alone</source>
        <translation>%1: ”%2” är inte ett tal – skriv bara talet</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; Is Not A Number - Please Type The Number Alone Or Followed By &quot;%3&quot;</source>
        <extracomment>%3 is a unit word the box also takes after its figure, as &quot;yds&quot;</extracomment>
        <translation>%1: ”%2” är inte ett tal – skriv bara talet, eller talet följt av ”%3”</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; Is Too Large</source>
        <translation>%1: ”%2” är för stort</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; - Please Enter A Number Greater Than 0</source>
        <translation>%1: ”%2” – ange ett tal större än 0</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; - Please Enter 0 Or More</source>
        <translation>%1: ”%2” – ange 0 eller mer</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; - Please Enter No More Than %3</source>
        <translation>%1: ”%2” – ange högst %3</translation>
    </message>
    <message>
        <source>%1: Is That Right?</source>
        <extracomment>%1 is the figure with its unit, as &quot;250 Ends Per Inch&quot;</extracomment>
        <translation>%1: stämmer det?</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; Is Too Large - Please Enter No More Than %3</source>
        <translation>%1: ”%2” är för stort – ange högst %3</translation>
    </message>
</context>
<context>
    <name>PrinterSurface</name>
    <message>
        <source>No Printer Is Available, So Nothing Was Printed - Please Set Up A Printer, Or Use &quot;Save As PDF&quot; To Keep The %1 As A File</source>
        <extracomment>%1 names the sheet, as &quot;List Of Materials&quot;</extracomment>
        <translation>Det finns ingen skrivare, så ingenting skrevs ut – installera en skrivare, eller använd ”Spara som PDF” för att spara %1 som en fil</translation>
    </message>
    <message>
        <source>The %1 Could Not Be Printed - Please Check That The Printer Is On And Ready, Then Print Again, Or Use &quot;Save As PDF&quot;</source>
        <extracomment>%1 names the sheet, as &quot;List Of Materials&quot;</extracomment>
        <translation>%1 kunde inte skrivas ut – kontrollera att skrivaren är på och redo och skriv ut igen, eller använd ”Spara som PDF”</translation>
    </message>
    <message>
        <source>The %1 Could Not Be Written To:
%2

Please Choose Another Folder Or File Name And Save Again</source>
        <extracomment>%1 names the sheet, as &quot;List Of Materials&quot;</extracomment>
        <translation>%1 kunde inte sparas i:
%2

Välj en annan mapp eller ett annat filnamn och spara igen</translation>
    </message>
</context>
<context>
    <name>PrintoutLayout</name>
    <message>
        <source>Liftplan</source>
        <translation>Lyftplan</translation>
    </message>
    <message>
        <source>%1 Treadles, Tie-Up In The Top Right Corner, Treadling Down The Right</source>
        <translation>%1 trampor, uppknytning i övre högra hörnet, trampning nedåt till höger</translation>
    </message>
    <message>
        <source>Threading Along The Top: %1 Shafts, %2 Ends; %3: %4 Picks; Rising Shed</source>
        <extracomment>%3 is &quot;Liftplan&quot; or the treadles and where the tie-up and treadling are drawn</extracomment>
        <translation>Solvning överst: %1 skaft, %2 varptrådar; %3: %4 inslag; stigande skäl</translation>
    </message>
    <message>
        <source>Threading Along The Top: %1 Shafts, %2 Ends; %3: %4 Picks; Sinking Shed</source>
        <translation>Solvning överst: %1 skaft, %2 varptrådar; %3: %4 inslag; sjunkande skäl</translation>
    </message>
    <message>
        <source>The Design&apos;s Draft</source>
        <translation>Designens mönsterritning</translation>
    </message>
    <message>
        <source>Fabric Preview - %1 - Actual Size</source>
        <translation>Förhandsvisning av tyget – %1 – verklig storlek</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Varp</translation>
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
        <translation>Skedbredd – %1</translation>
    </message>
    <message>
        <source>Weft Repeat: </source>
        <translation>Inslagsrapport: </translation>
    </message>
    <message>
        <source>Weft Shots / %1: </source>
        <translation>Inslag per %1: </translation>
    </message>
    <message>
        <source>Warp Waste - %1:</source>
        <translation>Varpspill – %1:</translation>
    </message>
    <message>
        <source>Warp To Wind - %1: </source>
        <translation>Att varpa – %1: </translation>
    </message>
    <message>
        <source>Total Warp Ends: </source>
        <translation>Antal varptrådar: </translation>
    </message>
    <message>
        <source>Sett - Ends Per %1: </source>
        <translation>Täthet, trådar per %1: </translation>
    </message>
    <message>
        <source>Wt &amp; Cost For %1 %2</source>
        <extracomment>the weight and cost of the yarns for the woven length: %1 the figure, %2 &quot;Yards&quot; or &quot;Metres&quot;</extracomment>
        <translation>Vikt &amp; kostnad för %1 %2</translation>
    </message>
</context>
<context>
    <name>ProjectAverages</name>
    <message>
        <source>your %1: %2 over %3 projects</source>
        <extracomment>&quot;your linen, plain weave: 11.5 % over 4 projects&quot;; %1 names the yarn, fibre or weave alike</extracomment>
        <translation>%1: %2 i genomsnitt för %3 av dina projekt</translation>
    </message>
</context>
<context>
    <name>ProjectLink</name>
    <message>
        <source>The File %1 That Links The Design To Its Project Could Not Be Written (%2)</source>
        <translation>Filen %1 som kopplar designen till sitt projekt kunde inte skrivas (%2)</translation>
    </message>
</context>
<context>
    <name>ProjectPhoto</name>
    <message>
        <source>The File %1 Is Not A PNG Or JPEG Picture, So It Was Not Added</source>
        <translation>Filen %1 är inte en PNG- eller JPEG-bild, så den lades inte till</translation>
    </message>
    <message>
        <source>The Picture %1 Cannot Be Read (%2), So It Was Not Added</source>
        <translation>Bilden %1 kan inte läsas (%2), så den lades inte till</translation>
    </message>
    <message>
        <source>The Picture %1 Could Not Be Made Ready To Keep (%2), So It Was Not Added</source>
        <translation>Bilden %1 kunde inte göras klar att sparas (%2), så den lades inte till</translation>
    </message>
</context>
<context>
    <name>ProjectRecord</name>
    <message>
        <source>Width In The Reed</source>
        <translation>Bredd i skeden</translation>
    </message>
    <message>
        <source>Width In The Reed - Inches</source>
        <translation>Bredd i skeden – tum</translation>
    </message>
    <message>
        <source>Width In The Reed - Centimetres</source>
        <translation>Bredd i skeden – centimeter</translation>
    </message>
    <message>
        <source>Picks Per Inch Measured</source>
        <translation>Uppmätta inslag per tum</translation>
    </message>
    <message>
        <source>Picks Per Centimetre Measured</source>
        <translation>Uppmätta inslag per cm</translation>
    </message>
    <message>
        <source>Length Woven Under Tension</source>
        <translation>Vävd längd under spänning</translation>
    </message>
    <message>
        <source>Length Woven Under Tension - Inches</source>
        <translation>Vävd längd under spänning – tum</translation>
    </message>
    <message>
        <source>Length Woven Under Tension - Centimetres</source>
        <translation>Vävd längd under spänning – centimeter</translation>
    </message>
    <message>
        <source>Width Off The Loom</source>
        <translation>Nedklippt bredd</translation>
    </message>
    <message>
        <source>Width Off The Loom - Inches</source>
        <translation>Nedklippt bredd – tum</translation>
    </message>
    <message>
        <source>Width Off The Loom - Centimetres</source>
        <translation>Nedklippt bredd – centimeter</translation>
    </message>
    <message>
        <source>Length Off The Loom</source>
        <translation>Nedklippt längd</translation>
    </message>
    <message>
        <source>Length Off The Loom - Inches</source>
        <translation>Nedklippt längd – tum</translation>
    </message>
    <message>
        <source>Length Off The Loom - Centimetres</source>
        <translation>Nedklippt längd – centimeter</translation>
    </message>
    <message>
        <source>Width After Wet Finishing</source>
        <translation>Bredd efter våtbehandling</translation>
    </message>
    <message>
        <source>Width After Wet Finishing - Inches</source>
        <translation>Bredd efter våtbehandling – tum</translation>
    </message>
    <message>
        <source>Width After Wet Finishing - Centimetres</source>
        <translation>Bredd efter våtbehandling – centimeter</translation>
    </message>
    <message>
        <source>Length After Wet Finishing</source>
        <translation>Längd efter våtbehandling</translation>
    </message>
    <message>
        <source>Length After Wet Finishing - Inches</source>
        <translation>Längd efter våtbehandling – tum</translation>
    </message>
    <message>
        <source>Length After Wet Finishing - Centimetres</source>
        <translation>Längd efter våtbehandling – centimeter</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Färdig</translation>
    </message>
    <message>
        <source>Off The Loom</source>
        <translation>Nedklippt</translation>
    </message>
    <message>
        <source>Warped</source>
        <translation>Varpad</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Planerad</translation>
    </message>
    <message>
        <source>Take-Up In Length</source>
        <translation>Invävning i längd</translation>
    </message>
    <message>
        <source>Shrinkage In Length</source>
        <translation>Krympning i längd</translation>
    </message>
    <message>
        <source>Draw-In In Width</source>
        <translation>Indragning i bredd</translation>
    </message>
    <message>
        <source>Shrinkage In Width</source>
        <translation>Krympning i bredd</translation>
    </message>
    <message>
        <source>The %1 Must Be A Number - &quot;%2&quot; Was Not Stored</source>
        <translation>%1 måste vara ett tal – ”%2” sparades inte</translation>
    </message>
    <message>
        <source>The %1 Cannot Be Negative - Please Measure It Again; &quot;%2&quot; Was Not Stored</source>
        <translation>%1 kan inte vara negativ – mät igen; ”%2” sparades inte</translation>
    </message>
    <message>
        <source>The %1 Must Be Greater Than 0 - Leave The Box Blank When It Was Not Measured</source>
        <translation>%1 måste vara större än 0 – lämna rutan tom om den inte mättes</translation>
    </message>
    <message>
        <source>The %1 (%2 %3) Is Larger Than The %4 (%5 %3). %6 Please Check Both; Nothing Was Stored.</source>
        <translation>%1 (%2 %3) är större än %4 (%5 %3). %6 Kontrollera båda; ingenting sparades.</translation>
    </message>
    <message>
        <source>Planned Width In The Reed</source>
        <translation>Planerad bredd i skeden</translation>
    </message>
    <message>
        <source>A Cloth Cannot Come Out Wider Than It Was Sleyed.</source>
        <translation>Ett tyg kan inte bli bredare än det var i skeden.</translation>
    </message>
    <message>
        <source>A Cloth Cannot Come Out Longer Than It Was Woven.</source>
        <translation>Ett tyg kan inte bli längre än det vävdes.</translation>
    </message>
    <message>
        <source>The Set Aside Of %1 Takes The %2 Of It, From 0 Up, Like 0.25 - &quot;%3&quot; Was Not Stored</source>
        <translation>Det undanlagda av %1 anges i %2, från 0 och uppåt, till exempel 0,25 – ”%3” sparades inte</translation>
    </message>
    <message>
        <source>The Left Of %1 Takes The %2 Of It, From 0 Up, Like 0.25 - &quot;%3&quot; Was Not Stored</source>
        <translation>Det som är kvar av %1 anges i %2, från 0 och uppåt, till exempel 0,25 – ”%3” sparades inte</translation>
    </message>
    <message>
        <source>More Of %1 Is Left (%2 %4) Than Was Set Aside For The Cloth (%3 %4) - Please Check Both; Nothing Was Stored</source>
        <translation>Mer av %1 är kvar (%2 %4) än som lades undan till tyget (%3 %4) – kontrollera båda; ingenting sparades</translation>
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
        <translation>Planen (från planeraren)</translation>
    </message>
    <message>
        <source>The Plan (From The Construction)</source>
        <translation>Planen (från uppbyggnaden)</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Stycken</translation>
    </message>
    <message>
        <source>Finished Size Of One Piece</source>
        <translation>Färdigt mått för ett stycke</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Hem Or Fringe / Sampling / Loom Waste</source>
        <translation>Fåll eller frans / provvävning / spill</translation>
    </message>
    <message>
        <source>Width In The Reed</source>
        <translation>Bredd i skeden</translation>
    </message>
    <message>
        <source>Length To Weave</source>
        <translation>Längd att väva</translation>
    </message>
    <message>
        <source>Sett / Picks</source>
        <translation>Varptäthet / inslag</translation>
    </message>
    <message>
        <source>Project: %1</source>
        <translation>Projekt: %1</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Skede</translation>
    </message>
    <message>
        <source>Weave</source>
        <translation>Bindning</translation>
    </message>
    <message>
        <source>Planned / Warped</source>
        <translation>Planerad / varpad</translation>
    </message>
    <message>
        <source>Off The Loom / Finished</source>
        <translation>Nedklippt / färdig</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Uppmätt</translation>
    </message>
    <message>
        <source>Picks Measured</source>
        <translation>Uppmätta inslag</translation>
    </message>
    <message>
        <source>Length Woven Under Tension</source>
        <translation>Vävd längd under spänning</translation>
    </message>
    <message>
        <source>Off The Loom, Relaxed</source>
        <translation>Nedklippt, avspänt</translation>
    </message>
    <message>
        <source>%1 wide, %2 long</source>
        <translation>%1 brett, %2 långt</translation>
    </message>
    <message>
        <source>After Wet Finishing</source>
        <translation>Efter våtbehandling</translation>
    </message>
    <message>
        <source>Real Figures</source>
        <translation>Verkliga tal</translation>
    </message>
    <message>
        <source>Planned</source>
        <extracomment>column headings of the real figures</extracomment>
        <translation>Planerat</translation>
    </message>
    <message>
        <source>Real</source>
        <translation>Verkligt</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Skillnad</translation>
    </message>
    <message>
        <source>Yarns</source>
        <translation>Garner</translation>
    </message>
    <message>
        <source>Bill Asked</source>
        <extracomment>column headings of the yarns&apos; weights</extracomment>
        <translation>Beräknat</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Använt</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Kvar</translation>
    </message>
    <message>
        <source>Warp: %1</source>
        <translation>Varp: %1</translation>
    </message>
    <message>
        <source>Weft: %1</source>
        <translation>Inslag: %1</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Anteckningar</translation>
    </message>
</context>
<context>
    <name>ProjectStore</name>
    <message>
        <source>The yarn bank copied to holds project records of its own</source>
        <translation>Garnbanken som det kopierades till har egna projektjournaler</translation>
    </message>
    <message>
        <source>Someone Else Deleted This Project Since You Read It, So Nothing Was Saved.

Your Figures Are Still In The Window: Save Again To Keep Them As A New Record.</source>
        <translation>Någon annan har tagit bort det här projektet sedan du läste det, så ingenting sparades.

Dina tal finns kvar i fönstret: spara igen för att behålla dem som en ny journal.</translation>
    </message>
    <message>
        <source>Someone Else Changed The Project &quot;%1&quot; Since You Read It, So Nothing Was Saved.

Please Close The Record, Open It Again To See Their Figures, And Enter Yours Again If They Are Still Right.</source>
        <translation>Någon annan har ändrat projektet ”%1” sedan du läste det, så ingenting sparades.

Stäng journalen, öppna den igen för att se deras tal och ange dina igen om de fortfarande stämmer.</translation>
    </message>
</context>
<context>
    <name>PutUpStore</name>
    <message>
        <source>%1 cone of %2</source>
        <translation>%1 kon på %2</translation>
    </message>
    <message>
        <source>%1 cones of %2</source>
        <translation>%1 koner på %2</translation>
    </message>
    <message>
        <source>%1 skein of %2</source>
        <translation>%1 härva på %2</translation>
    </message>
    <message>
        <source>%1 skeins of %2</source>
        <translation>%1 härvor på %2</translation>
    </message>
    <message>
        <source>%1 tube of %2</source>
        <translation>%1 rulle på %2</translation>
    </message>
    <message>
        <source>%1 tubes of %2</source>
        <translation>%1 rullar på %2</translation>
    </message>
    <message>
        <source>The &quot;Put-Up&quot; Box Takes The Weight Of One Cone, Skein Or Tube As The Yarn Is Sold, With Its Unit, Like 250 g cone, 1 lb skein Or 8 oz tube, From 1 g To 100 lb - &quot;%1&quot; Was Not Stored</source>
        <extracomment>the examples 250 g cone, 1 lb skein and 8 oz tube are typed as shown: the box takes these words</extracomment>
        <translation>Rutan ”Förpackning” tar vikten av en kon, härva eller rulle som garnet säljs, med enhet, som 250 g cone, 1 lb skein eller 8 oz tube, från 1 g till 100 lb – ”%1” sparades inte</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Visar hjälp om kommandoradens flaggor.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Visar hjälp inklusive Qt-specifika flaggor.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Användning: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[flaggor]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Flaggor:</translation>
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
        <translation>Visa detaljer...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Dölj detaljer...</translation>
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
        <translation>&amp;Nej</translation>
    </message>
</context>
<context>
    <name>RecordSet</name>
    <message>
        <source>The file %1 is not a yarn database: %2</source>
        <translation>Filen %1 är inte en garndatabas: %2</translation>
    </message>
    <message>
        <source>The Table %1 Could Not Be Read.</source>
        <extracomment>%1 is the table&apos;s stored name, Yarns or Suppliers</extracomment>
        <translation>Tabellen %1 kunde inte läsas.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server Cannot Be Reached, So %1. Anything You Typed Is Still On Screen; Try Again When The Server Is Back, And The Program Will Connect Again.</source>
        <extracomment>%1 is what did not happen, such as &quot;The Yarn Was Not Saved&quot;</extracomment>
        <translation>Garnbanksservern kan inte nås: %1. Det du skrev finns kvar på skärmen; försök igen när servern är tillbaka, så ansluter programmet igen.</translation>
    </message>
</context>
<context>
    <name>RecoveryFile</name>
    <message>
        <source>Untitled</source>
        <extracomment>the name of a design not yet saved</extracomment>
        <translation>Namnlös</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Mappen %1 kunde inte skapas.</translation>
    </message>
    <message>
        <source>The recovery file in %1 could not be locked.</source>
        <translation>Återställningsfilen i %1 kunde inte låsas.</translation>
    </message>
</context>
<context>
    <name>ServerLocation</name>
    <message>
        <source>A Yarn Bank Server Is Given As postgresql://user@host:5432/database; &quot;%1&quot; Does Not Start With postgresql://.</source>
        <translation>En garnbanksserver anges som postgresql://user@host:5432/database; ”%1” börjar inte med postgresql://.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; Is Not A Connection Address The Program Can Read: %2</source>
        <translation>”%1” är inte en anslutningsadress som programmet kan läsa: %2</translation>
    </message>
    <message>
        <source>The Address Holds A Password, Which Is Refused: A Password On The Command Line Can Be Read By Others And Stays In The Shell&apos;s History. Leave It Out; The Program Takes It From ~/.pgpass Or Asks For It Once.</source>
        <translation>Adressen innehåller ett lösenord, och det avvisas: ett lösenord på kommandoraden kan läsas av andra och blir kvar i skalets historik. Utelämna det; programmet hämtar det från ~/.pgpass eller frågar efter det en gång.</translation>
    </message>
    <message>
        <source>The Address &quot;%1&quot; Needs A User, A Host And A Database, As In postgresql://weaver@studio:5432/yarnbank.</source>
        <translation>Adressen ”%1” behöver en användare, en värd och en databas, som i postgresql://weaver@studio:5432/yarnbank.</translation>
    </message>
    <message>
        <source>The Address Has A Setting &quot;%1&quot; The Program Does Not Use; Only sslmode Can Be Given.</source>
        <translation>Adressen har inställningen ”%1”, som programmet inte använder; bara sslmode kan anges.</translation>
    </message>
    <message>
        <source>The TLS Choice &quot;%1&quot; Is Not One Of %2.</source>
        <translation>TLS-valet ”%1” är inte ett av %2.</translation>
    </message>
    <message>
        <source>%1 (port %2)</source>
        <extracomment>a server: its host name and its port</extracomment>
        <translation>%1 (port %2)</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Answered: Everything Is In Order.</source>
        <translation>Garnbanksservern %1 svarade: allt är i ordning.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Cannot Be Reached. Check That The Server Is Running And That The Host Name And Port Are Right, Then Try Again.</source>
        <translation>Garnbanksservern %1 kan inte nås. Kontrollera att servern är igång och att värdnamn och port stämmer, och försök sedan igen.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Needs A Password For %2, And None Was Given.</source>
        <translation>Garnbanksservern %1 behöver ett lösenord för %2, och inget angavs.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Did Not Accept The User Name %2 With That Password. Check Both And Try Again.</source>
        <translation>Garnbanksservern %1 godtog inte användarnamnet %2 med det lösenordet. Kontrollera båda och försök igen.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Has No Database Named %2. Check The Name, Or Ask The Studio&apos;s Administrator To Create It.</source>
        <translation>Garnbanksservern %1 har ingen databas som heter %2. Kontrollera namnet, eller be studions administratör att skapa den.</translation>
    </message>
    <message>
        <source>The Database %1 On %2 Is Not A Yarn Bank: %3 It Has Been Left Exactly As It Is; Choose Another Database.</source>
        <translation>Databasen %1 på %2 är inte en garnbank: %3 Den har lämnats precis som den är; välj en annan databas.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Does Not Offer TLS, But The Connection Requires It. Ask The Administrator To Turn On TLS, Or Choose &quot;prefer&quot; Or &quot;disable&quot; On A Trusted Network.</source>
        <translation>Garnbanksservern %1 erbjuder inte TLS, men anslutningen kräver det. Be administratören slå på TLS, eller välj ”prefer” eller ”disable” i ett betrott nätverk.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Refused The Connection: %2</source>
        <translation>Garnbanksservern %1 vägrade anslutningen: %2</translation>
    </message>
    <message>
        <source>The database holds no yarn bank yet.</source>
        <translation>Databasen innehåller ingen garnbank än.</translation>
    </message>
    <message>
        <source>It holds tables that are not a yarn bank&apos;s: %1.</source>
        <translation>Den innehåller tabeller som inte hör till en garnbank: %1.</translation>
    </message>
    <message>
        <source>It holds the tables %1, but not Yarns and Suppliers.</source>
        <translation>Den innehåller tabellerna %1, men inte Yarns och Suppliers.</translation>
    </message>
    <message>
        <source>The table %1 does not have the column &quot;%2&quot; in its place.</source>
        <translation>Tabellen %1 har inte kolumnen ”%2” på sin plats.</translation>
    </message>
    <message>
        <source>Password For %1 On The Yarn Bank Server %2 (Database %3):</source>
        <translation>Lösenord för %1 på garnbanksservern %2 (databas %3):</translation>
    </message>
    <message>
        <source>Yarn Bank Server Password</source>
        <translation>Lösenord till garnbanksservern</translation>
    </message>
    <message>
        <source>This Computer&apos;s Yarn Bank %1 Cannot Be Read: %2</source>
        <translation>Den här datorns garnbank %1 kan inte läsas: %2</translation>
    </message>
    <message>
        <source>The Yarn Swatches In This Computer&apos;s Yarn Bank %1 Cannot Be Read, So Nothing Was Copied: %2</source>
        <translation>Färgproverna i den här datorns garnbank %1 kan inte läsas, så ingenting kopierades: %2</translation>
    </message>
    <message>
        <source>The Quantities On Hand In This Computer&apos;s Yarn Bank %1 Cannot Be Read, So Nothing Was Copied: %2</source>
        <translation>Mängderna i lager i den här datorns garnbank %1 kan inte läsas, så ingenting kopierades: %2</translation>
    </message>
    <message>
        <source>The Put-Ups Of The Yarns In This Computer&apos;s Yarn Bank %1 Cannot Be Read, So Nothing Was Copied: %2</source>
        <translation>Garnernas förpackningar i den här datorns garnbank %1 kan inte läsas, så ingenting kopierades: %2</translation>
    </message>
    <message>
        <source>The Yarn Bank Server Cannot Be Reached, So Nothing Was Copied. Try Again When It Is Back.</source>
        <translation>Garnbanksservern kan inte nås, så ingenting kopierades. Försök igen när den är tillbaka.</translation>
    </message>
    <message>
        <source>The Server&apos;s Database Is Not A Yarn Bank, So Nothing Was Copied: %1</source>
        <translation>Serverns databas är inte en garnbank, så ingenting kopierades: %1</translation>
    </message>
    <message>
        <source>Nothing Was Copied: The Server Refused The Copy (%1).</source>
        <translation>Ingenting kopierades: servern vägrade kopian (%1).</translation>
    </message>
    <message>
        <source>Nothing Was Copied: %1</source>
        <translation>Ingenting kopierades: %1</translation>
    </message>
    <message>
        <source>The Shared Yarn Bank Already Holds %1 Yarns And %2 Suppliers, So Nothing Was Copied: A Copy Goes Only Into An Empty Yarn Bank, So That No One&apos;s Yarns Are Mixed Or Overwritten.</source>
        <translation>Den delade garnbanken har redan %1 garner och %2 leverantörer, så ingenting kopierades: en kopia går bara in i en tom garnbank, så att ingens garner blandas eller skrivs över.</translation>
    </message>
    <message>
        <source>a quantity on hand was already there</source>
        <translation>en mängd i lager fanns redan där</translation>
    </message>
    <message>
        <source>%1 Yarns And %2 Suppliers Were Copied To The Shared Yarn Bank.</source>
        <translation>%1 garner och %2 leverantörer kopierades till den delade garnbanken.</translation>
    </message>
    <message>
        <source>%1 Yarns, %2 Suppliers And %3 Swatches Were Copied To The Shared Yarn Bank.</source>
        <translation>%1 garner, %2 leverantörer och %3 färgprov kopierades till den delade garnbanken.</translation>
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
        <translation>tum</translation>
    </message>
    <message>
        <source>Centimetre</source>
        <translation>centimeter</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>tum</translation>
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
        <translation>Mängderna i lager kunde inte sparas (%1), så ingenting ändrades.</translation>
    </message>
    <message>
        <source>The Quantities On Hand Could Not Be Read From The Yarn Bank (%1).</source>
        <translation>Mängderna i lager kunde inte läsas från garnbanken (%1).</translation>
    </message>
    <message>
        <source>The Put-Ups Of The Yarns Could Not Be Read From The Yarn Bank (%1).</source>
        <translation>Garnernas förpackningar kunde inte läsas från garnbanken (%1).</translation>
    </message>
    <message>
        <source>Shopping List</source>
        <translation>Inköpslista</translation>
    </message>
    <message>
        <source>The Suppliers Could Not Be Read From The Yarn Bank (%1).</source>
        <translation>Leverantörerna kunde inte läsas från garnbanken (%1).</translation>
    </message>
    <message>
        <source>Stash Report</source>
        <translation>Garnlagerrapport</translation>
    </message>
    <message>
        <source>The Stash Could Not Be Read From The Yarn Bank (%1).</source>
        <translation>Garnlagret kunde inte läsas från garnbanken (%1).</translation>
    </message>
    <message>
        <source>S&amp;hopping List…</source>
        <translation>In&amp;köpslista…</translation>
    </message>
    <message>
        <source>S&amp;tash Report…</source>
        <translation>Garnlager&amp;rapport…</translation>
    </message>
    <message>
        <source>Nothing Was Taken From The Stash: %1</source>
        <translation>Ingenting togs från garnlagret: %1</translation>
    </message>
    <message>
        <source>Nothing Was Taken From The Stash: No Quantity On Hand Is Recorded For The Yarns Of This Cloth. Enter What You Have On The Yarn Bank Page, In &quot;On Hand&quot;.</source>
        <translation>Ingenting togs från garnlagret: ingen mängd i lager är registrerad för det här tygets garner. Ange vad du har på garnbankens sida, i ”I lager”.</translation>
    </message>
    <message>
        <source>Take These From The Stash For %1?

%2</source>
        <translation>Ta de här från garnlagret till %1?

%2</translation>
    </message>
    <message>
        <source>

There Is Not Enough Of These, So They Will Stop At 0:
%1</source>
        <translation>

Det finns inte tillräckligt av de här, så de stannar vid 0:
%1</translation>
    </message>
    <message>
        <source>

No Quantity Is Recorded For These, So Nothing Is Taken:
%1</source>
        <translation>

Ingen mängd är registrerad för de här, så ingenting tas:
%1</translation>
    </message>
    <message>
        <source>Taken From The Stash. These Stopped At 0, So You Will Need More:
%1

Edit &gt; Undo Puts The Quantities Back.</source>
        <translation>Taget från garnlagret. De här stannade vid 0, så du behöver mer:
%1

Redigera &gt; Ångra lägger tillbaka mängderna.</translation>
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
        <translation>Att köpa +%1%</translation>
    </message>
    <message>
        <source>To Buy</source>
        <translation>Att köpa</translation>
    </message>
    <message>
        <source>Too Large To Compute - Please Enter Fewer &quot;Metres Woven&quot;</source>
        <translation>För stort att räkna ut – ange färre ”Vävda meter”</translation>
    </message>
    <message>
        <source>Too Large To Compute - Please Enter Fewer &quot;Yards Woven&quot;</source>
        <translation>För stort att räkna ut – ange färre ”Vävda yards”</translation>
    </message>
    <message>
        <source>Yarn Needed For %1</source>
        <extracomment>%1 is a length of cloth with its unit, as &quot;10 Yards&quot;</extracomment>
        <translation>Garn som behövs till %1</translation>
    </message>
    <message>
        <source>Yarn</source>
        <translation>Garn</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Needed</source>
        <translation>Behövs</translation>
    </message>
    <message>
        <source>On Hand</source>
        <translation>I lager</translation>
    </message>
    <message>
        <source>Put-Ups To Buy</source>
        <translation>Förpackningar att köpa</translation>
    </message>
    <message>
        <source>Cost To Buy</source>
        <translation>Kostnad att köpa</translation>
    </message>
    <message>
        <source>Total To Buy:</source>
        <translation>Totalt att köpa:</translation>
    </message>
    <message>
        <source>Shopping List</source>
        <translation>Inköpslista</translation>
    </message>
    <message>
        <source>Put-Ups</source>
        <translation>Förpackningar</translation>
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
        <translation>Totalt för %1:</translation>
    </message>
    <message>
        <source>Stash Report</source>
        <translation>Garnlagerrapport</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Leverantör</translation>
    </message>
    <message>
        <source>Counted</source>
        <extracomment>column heading: the day the yarn on hand was last counted</extracomment>
        <translation>Räknat</translation>
    </message>
    <message>
        <source>Total Value:</source>
        <translation>Totalt värde:</translation>
    </message>
    <message>
        <source>No Supplier Recorded</source>
        <translation>Ingen leverantör registrerad</translation>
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
        <translation>Någon annan har ändrat mängden i lager av %1 sedan du läste den, så ingenting sparades.

Deras mängd nu: %2

Titta på den och ange din igen om den fortfarande stämmer.</translation>
    </message>
    <message>
        <source>None Recorded</source>
        <translation>Inget registrerat</translation>
    </message>
    <message>
        <source>On Hand - Grams</source>
        <translation>I lager – gram</translation>
    </message>
    <message>
        <source>On Hand - Ounces</source>
        <translation>I lager – uns</translation>
    </message>
    <message>
        <source>On Hand - Kilograms</source>
        <translation>I lager – kilogram</translation>
    </message>
    <message>
        <source>On Hand - Pounds</source>
        <translation>I lager – pund</translation>
    </message>
    <message>
        <source>The &quot;On Hand&quot; Box Takes The Grams You Have Of This Yarn, From 0 To %1, Like %2 - &quot;%3&quot; Was Not Stored</source>
        <translation>Rutan ”I lager” tar de gram du har av det här garnet, från 0 till %1, till exempel %2 – ”%3” sparades inte</translation>
    </message>
    <message>
        <source>The &quot;On Hand&quot; Box Takes The Ounces You Have Of This Yarn, From 0 To %1, Like %2 - &quot;%3&quot; Was Not Stored</source>
        <translation>Rutan ”I lager” tar de uns du har av det här garnet, från 0 till %1, till exempel %2 – ”%3” sparades inte</translation>
    </message>
    <message>
        <source>The &quot;On Hand&quot; Box Takes The Kilograms You Have Of This Yarn, From 0 To %1, Like %2 - &quot;%3&quot; Was Not Stored</source>
        <translation>Rutan ”I lager” tar de kilogram du har av det här garnet, från 0 till %1, till exempel %2 – ”%3” sparades inte</translation>
    </message>
    <message>
        <source>The &quot;On Hand&quot; Box Takes The Pounds You Have Of This Yarn, From 0 To %1, Like %2 - &quot;%3&quot; Was Not Stored</source>
        <translation>Rutan ”I lager” tar de pund du har av det här garnet, från 0 till %1, till exempel %2 – ”%3” sparades inte</translation>
    </message>
    <message>
        <source>The Quantity On Hand Could Not Be Stored (%1) - Please Type It Again</source>
        <translation>Mängden i lager kunde inte sparas (%1) – skriv den igen</translation>
    </message>
</context>
<context>
    <name>StoredRows</name>
    <message>
        <source>No yarn database has been chosen.</source>
        <translation>Ingen garndatabas har valts.</translation>
    </message>
    <message>
        <source>The yarn database %1 is missing.</source>
        <translation>Garndatabasen %1 saknas.</translation>
    </message>
    <message>
        <source>No Supplier Could Be Read</source>
        <translation>Ingen leverantör kunde läsas</translation>
    </message>
    <message>
        <source>No Yarn Could Be Read</source>
        <translation>Inget garn kunde läsas</translation>
    </message>
    <message>
        <source>The yarn database %1 cannot be opened: %2</source>
        <translation>Garndatabasen %1 kan inte öppnas: %2</translation>
    </message>
    <message>
        <source>The Table %1 Could Not Be Read.</source>
        <extracomment>%1 is the table&apos;s stored name, Yarns or Suppliers</extracomment>
        <translation>Tabellen %1 kunde inte läsas.</translation>
    </message>
    <message>
        <source>The file %1 is not a yarn database: its table Yarns has too few columns.</source>
        <translation>Filen %1 är inte en garndatabas: tabellen Yarns har för få kolumner.</translation>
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
        <translation>uns</translation>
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
        <translation>Varpen har redan 30 garner – ta bort ett innan du lägger till ett till</translation>
    </message>
    <message>
        <source>This Yarn Has A Yield Of 0 %1 - Please Correct Its Yield In The Yarn Information First</source>
        <translation>Det här garnet har löplängden 0 %1 – rätta först löplängden i garninformationen</translation>
    </message>
    <message>
        <source>The Length Of Warp Is 0 - Please Enter The &quot;%1 Woven&quot; On The List Of Materials Page, Or Start Again With Make New Fabric (Which Clears Every Yarn Of This Design)</source>
        <translation>Varplängden är 0 – ange ”Vävda %1” på sidan Materialförteckning, eller börja om med Nytt tyg (som tar bort alla garner i den här designen)</translation>
    </message>
    <message>
        <source>The Ends Of The Pattern Repeat Would Come To More Than A Whole Number From -32768 To 32767 Can Hold - Please Enter Fewer Ends</source>
        <translation>Varptrådarna i rapporten skulle bli fler än ett heltal från -32768 till 32767 kan rymma – ange färre trådar</translation>
    </message>
    <message>
        <source>The Ends Times The Number Of Repeats Come To More Than A Whole Number From -32768 To 32767 Can Hold - Please Enter Fewer Ends</source>
        <translation>Trådarna gånger antalet rapporter blir fler än ett heltal från -32768 till 32767 kan rymma – ange färre trådar</translation>
    </message>
    <message>
        <source>The Figures Of This Yarn Are Too Large To Compute - Please Check The Construction Of The Fabric</source>
        <translation>Det här garnets tal blir för stora att räkna ut – kontrollera tygets uppbyggnad</translation>
    </message>
    <message>
        <source>Removing This Yarn Would Leave More Ends In The Pattern Repeat Than A Whole Number From -32768 To 32767 Can Hold - Please Remove Another Yarn First</source>
        <translation>Om garnet tas bort blir det fler trådar i rapporten än ett heltal från -32768 till 32767 kan rymma – ta bort ett annat garn först</translation>
    </message>
    <message>
        <source>Please Enter Number Of Ends In Text Box</source>
        <translation>Ange antal trådar i rutan</translation>
    </message>
    <message>
        <source>Need To Enter Number</source>
        <translation>Ange ett tal</translation>
    </message>
    <message>
        <source>Please Select A Yarn From The List Before Adding It</source>
        <translation>Välj ett garn i listan innan du lägger till det</translation>
    </message>
    <message>
        <source>Please Enter A Number Of Ends From -32768 To 32767</source>
        <translation>Ange ett antal trådar från -32768 till 32767</translation>
    </message>
</context>
<context>
    <name>WeftOperations</name>
    <message>
        <source>The Weft Already Holds 30 Yarns - Please Remove One Before Adding Another</source>
        <translation>Inslaget har redan 30 garner – ta bort ett innan du lägger till ett till</translation>
    </message>
    <message>
        <source>The Weft Pattern Repeat Is 0 - Please Enter The Shots Of One Weft Repeat With &quot;Change Weft Repeat&quot; First</source>
        <translation>Inslagsrapporten är 0 – ange först inslagen i en inslagsrapport med ”Ändra inslagsrapport”</translation>
    </message>
    <message>
        <source>This Yarn Has A Yield Of 0 %1 - Please Correct Its Yield In The Yarn Information First</source>
        <translation>Det här garnet har löplängden 0 %1 – rätta först löplängden i garninformationen</translation>
    </message>
    <message>
        <source>The Figures Of This Yarn Are Too Large To Compute - Please Check The Construction Of The Fabric</source>
        <translation>Det här garnets tal blir för stora att räkna ut – kontrollera tygets uppbyggnad</translation>
    </message>
    <message>
        <source>Please Enter Number Of Weft Shots In Text Box</source>
        <translation>Ange antal inslag i rutan</translation>
    </message>
    <message>
        <source>Need To Enter Number</source>
        <translation>Ange ett tal</translation>
    </message>
    <message>
        <source>Please Select A Yarn From The List Before Adding It</source>
        <translation>Välj ett garn i listan innan du lägger till det</translation>
    </message>
    <message>
        <source>Please Enter A Number Of Weft Shots From -32768 To 32767</source>
        <translation>Ange ett antal inslag från -32768 till 32767</translation>
    </message>
    <message>
        <source>Enter New Reed Width In Centimetres</source>
        <translation>Ange ny skedbredd i centimeter</translation>
    </message>
    <message>
        <source>Current Reed Width = %1 cm</source>
        <translation>Nuvarande skedbredd = %1 cm</translation>
    </message>
    <message>
        <source>Enter New Shots / Centimetre</source>
        <translation>Ange nya inslag per cm</translation>
    </message>
    <message>
        <source>Current Weft Shots / Centimetre = %1</source>
        <translation>Nuvarande inslag per cm = %1</translation>
    </message>
    <message>
        <source>Enter New Reed Width</source>
        <translation>Ange ny skedbredd</translation>
    </message>
    <message>
        <source>Current Reed Width = %1</source>
        <translation>Nuvarande skedbredd = %1</translation>
    </message>
    <message>
        <source>Enter New Pattern Repeat</source>
        <translation>Ange ny rapport</translation>
    </message>
    <message>
        <source>Current Pattern Repeat = %1</source>
        <translation>Nuvarande rapport = %1</translation>
    </message>
    <message>
        <source>Enter New Shots / Inch</source>
        <translation>Ange nya inslag per tum</translation>
    </message>
    <message>
        <source>Current Weft Shots / Inch = %1</source>
        <translation>Nuvarande inslag per tum = %1</translation>
    </message>
    <message>
        <source>The Reed Width Is 0, So The Weft Yarns Cannot Be Rescaled To A New One - Please Remove The Weft Yarns (Double-Click Each Row), Then Change The Reed Width And Add Them Again</source>
        <translation>Skedbredden är 0, så inslagsgarnerna kan inte räknas om till en ny – ta bort inslagsgarnerna (dubbelklicka på varje rad), ändra sedan skedbredden och lägg till dem igen</translation>
    </message>
    <message>
        <source>The Weft Pattern Repeat Is 0, So The Weft Yarns Cannot Be Rescaled To A New One - Please Remove The Weft Yarns (Double-Click Each Row), Then Change The Weft Repeat And Add Them Again</source>
        <translation>Inslagsrapporten är 0, så inslagsgarnerna kan inte räknas om till en ny – ta bort inslagsgarnerna (dubbelklicka på varje rad), ändra sedan inslagsrapporten och lägg till dem igen</translation>
    </message>
    <message>
        <source>The Weft Shots / %1 Are 0, So The Weft Yarns Cannot Be Rescaled To A New Value - Please Remove The Weft Yarns (Double-Click Each Row), Then Change The Weft Shots / %1 And Add Them Again</source>
        <translation>Inslag per %1 är 0, så inslagsgarnerna kan inte räknas om till ett nytt värde – ta bort inslagsgarnerna (dubbelklicka på varje rad), ändra sedan inslag per %1 och lägg till dem igen</translation>
    </message>
    <message>
        <source>That Value Makes The Weft Figures Too Large To Compute - Please Enter Another</source>
        <translation>Det värdet gör inslagets tal för stora att räkna ut – ange ett annat</translation>
    </message>
    <message>
        <source>Total Weft Shots (%1 ) Has To Equal Pattern Repeat (%2 )<byte value="xd"/>
Adjust Pattern Repeat Or Add Weft Yarns</source>
        <translation>Summa inslag (%1 ) måste vara lika med rapporten (%2 )<byte value="xd"/>
Ändra rapporten eller lägg till inslagsgarner</translation>
    </message>
    <message>
        <source>Total Weft Shots (%1 ) Has To Equal Pattern Repeat (%2 )<byte value="xd"/>
Adjust Pattern Repeat Or Subtract Weft Yarns</source>
        <translation>Summa inslag (%1 ) måste vara lika med rapporten (%2 )<byte value="xd"/>
Ändra rapporten eller ta bort inslagsgarner</translation>
    </message>
</context>
<context>
    <name>WifReader</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Rad %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a end number.</source>
        <translation>”%1” i [%2] är inte ett varptrådsnummer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a pick number.</source>
        <translation>”%1” i [%2] är inte ett inslagsnummer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a treadle number.</source>
        <translation>”%1” i [%2] är inte ett trampnummer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a colour number.</source>
        <translation>”%1” i [%2] är inte ett färgnummer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a yarn number.</source>
        <translation>”%1” i [%2] är inte numret på ett garn.</translation>
    </message>
    <message>
        <source>End %1 is past the %2 the draft has.</source>
        <translation>Varptråd %1 ligger bortom de %2 som mönsterritningen har.</translation>
    </message>
    <message>
        <source>Pick %1 is past the %2 the draft has.</source>
        <translation>Inslag %1 ligger bortom de %2 som mönsterritningen har.</translation>
    </message>
    <message>
        <source>Treadle %1 is past the %2 the draft has.</source>
        <translation>Trampa %1 ligger bortom de %2 som mönsterritningen har.</translation>
    </message>
    <message>
        <source>Colour %1 is past the %2 the draft has.</source>
        <translation>Färg %1 ligger bortom de %2 som mönsterritningen har.</translation>
    </message>
    <message>
        <source>Yarn %1 is past the %2 the draft has.</source>
        <translation>Garn %1 ligger bortom de %2 som mönsterritningen har.</translation>
    </message>
    <message>
        <source>End %1 is given twice in [%2].</source>
        <translation>Varptråd %1 anges två gånger i [%2].</translation>
    </message>
    <message>
        <source>Pick %1 is given twice in [%2].</source>
        <translation>Inslag %1 anges två gånger i [%2].</translation>
    </message>
    <message>
        <source>Treadle %1 is given twice in [%2].</source>
        <translation>Trampa %1 anges två gånger i [%2].</translation>
    </message>
    <message>
        <source>Colour %1 is given twice in [%2].</source>
        <translation>Färg %1 anges två gånger i [%2].</translation>
    </message>
    <message>
        <source>Yarn %1 is given twice in [%2].</source>
        <translation>Garn %1 anges två gånger i [%2].</translation>
    </message>
    <message>
        <source>End %1 has &quot;%2&quot;, which is not a list of shaft numbers.</source>
        <translation>Varptråd %1 har ”%2”, som inte är en lista med skaftnummer.</translation>
    </message>
    <message>
        <source>Pick %1 has &quot;%2&quot;, which is not a list of shaft numbers.</source>
        <translation>Inslag %1 har ”%2”, som inte är en lista med skaftnummer.</translation>
    </message>
    <message>
        <source>Treadle %1 has &quot;%2&quot;, which is not a list of shaft numbers.</source>
        <translation>Trampa %1 har ”%2”, som inte är en lista med skaftnummer.</translation>
    </message>
    <message>
        <source>Pick %1 has &quot;%2&quot;, which is not a list of treadle numbers.</source>
        <translation>Inslag %1 har ”%2”, som inte är en lista med trampnummer.</translation>
    </message>
    <message>
        <source>End %1 names shaft %2, but the draft has %3 shafts.</source>
        <translation>Varptråd %1 anger skaft %2, men mönsterritningen har %3 skaft.</translation>
    </message>
    <message>
        <source>Pick %1 names shaft %2, but the draft has %3 shafts.</source>
        <translation>Inslag %1 anger skaft %2, men mönsterritningen har %3 skaft.</translation>
    </message>
    <message>
        <source>Treadle %1 names shaft %2, but the draft has %3 shafts.</source>
        <translation>Trampa %1 anger skaft %2, men mönsterritningen har %3 skaft.</translation>
    </message>
    <message>
        <source>Pick %1 names treadle %2, but the draft has %3 treadles.</source>
        <translation>Inslag %1 anger trampa %2, men mönsterritningen har %3 trampor.</translation>
    </message>
    <message>
        <source>The section name &quot;%1&quot; has no closing &quot;]&quot;.</source>
        <translation>Avsnittsnamnet ”%1” saknar avslutande ”]”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; stands before any section.</source>
        <translation>”%1” står före alla avsnitt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a key=value line.</source>
        <translation>”%1” i [%2] är inte en rad med nyckel=värde.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be true or false.</source>
        <translation>”%1” måste vara true eller false.</translation>
    </message>
    <message>
        <source>The number of ends must be a whole number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>Antalet varptrådar måste vara ett heltal från %1 till %2, inte ”%3”.</translation>
    </message>
    <message>
        <source>The number of picks must be a whole number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>Antalet inslag måste vara ett heltal från %1 till %2, inte ”%3”.</translation>
    </message>
    <message>
        <source>End %1 is more than the %2 Ends Carvolin can take.</source>
        <translation>Varptråd %1 är fler än de %2 varptrådar som Carvolin kan ta.</translation>
    </message>
    <message>
        <source>Pick %1 is more than the %2 Picks Carvolin can take.</source>
        <translation>Inslag %1 är fler än de %2 inslag som Carvolin kan ta.</translation>
    </message>
    <message>
        <source>Only RGB colours can be read, not &quot;%1&quot;.</source>
        <translation>Bara RGB-färger kan läsas, inte ”%1”.</translation>
    </message>
    <message>
        <source>The colour range must be two numbers such as 0,255, not &quot;%1&quot;.</source>
        <translation>Färgområdet måste vara två tal, till exempel 0,255, inte ”%1”.</translation>
    </message>
    <message>
        <source>The number of colours must be a whole number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>Antalet färger måste vara ett heltal från %1 till %2, inte ”%3”.</translation>
    </message>
    <message>
        <source>Colour %1 must be three numbers, red, green and blue, not &quot;%2&quot;.</source>
        <translation>Färg %1 måste vara tre tal, rött, grönt och blått, inte ”%2”.</translation>
    </message>
    <message>
        <source>Colour %1 has %2, outside the colour range %3 to %4.</source>
        <translation>Färg %1 har %2, utanför färgområdet %3 till %4.</translation>
    </message>
    <message>
        <source>Color=%1 names a colour, but the file has no colour table.</source>
        <translation>Color=%1 anger en färg, men filen har ingen färgtabell.</translation>
    </message>
    <message>
        <source>The colour of [%1] must be a whole number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>Färgen för [%1] måste vara ett heltal från %2 till %3, inte ”%4”.</translation>
    </message>
    <message>
        <source>[%1] names colours, but the file has no colour table.</source>
        <translation>[%1] anger färger, men filen har ingen färgtabell.</translation>
    </message>
    <message>
        <source>The colour of end %1 is &quot;%2&quot;, but the colour table has colours 1 to %3.</source>
        <translation>Färgen för varptråd %1 är ”%2”, men färgtabellen har färgerna 1 till %3.</translation>
    </message>
    <message>
        <source>The colour of pick %1 is &quot;%2&quot;, but the colour table has colours 1 to %3.</source>
        <translation>Färgen för inslag %1 är ”%2”, men färgtabellen har färgerna 1 till %3.</translation>
    </message>
    <message>
        <source>Yarn %1 has %2 yards per pound, which cannot be.</source>
        <translation>Garn %1 har %2 yards per pund, vilket inte är möjligt.</translation>
    </message>
    <message>
        <source>The yarn of [%1] must be a whole number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>Garnet för [%1] måste vara ett heltal från %2 till %3, inte ”%4”.</translation>
    </message>
    <message>
        <source>The yarn of end %1 is &quot;%2&quot;, but the yarn table has yarns 1 to %3.</source>
        <translation>Garnet för varptråd %1 är ”%2”, men garntabellen har garnerna 1 till %3.</translation>
    </message>
    <message>
        <source>The yarn of pick %1 is &quot;%2&quot;, but the yarn table has yarns 1 to %3.</source>
        <translation>Garnet för inslag %1 är ”%2”, men garntabellen har garnerna 1 till %3.</translation>
    </message>
    <message>
        <source>[%1] names yarns, but the file has no yarn table.</source>
        <translation>[%1] anger garner, men filen har ingen garntabell.</translation>
    </message>
    <message>
        <source>The thickness of [%1] must be a number above 0, not &quot;%2&quot;.</source>
        <translation>Tjockleken för [%1] måste vara ett tal över 0, inte ”%2”.</translation>
    </message>
    <message>
        <source>Units must be Decipoints, Inches or Centimeters, not &quot;%1&quot;.</source>
        <translation>Units måste vara Decipoints, Inches eller Centimeters, inte ”%1”.</translation>
    </message>
    <message>
        <source>The spacing of [%1] must be a number above 0, not &quot;%2&quot;.</source>
        <translation>Avståndet för [%1] måste vara ett tal över 0, inte ”%2”.</translation>
    </message>
    <message>
        <source>The spacing of [%1] is too small: &quot;%2&quot; makes more than %3 threads an inch.</source>
        <translation>Avståndet för [%1] är för litet: ”%2” ger fler än %3 trådar per tum.</translation>
    </message>
    <message>
        <source>This is not a WIF file: it has no [WIF] section.</source>
        <translation>Det här är inte en WIF-fil: den har inget [WIF]-avsnitt.</translation>
    </message>
    <message>
        <source>The file has no [WEAVING] section, so the loom&apos;s shafts are not known.</source>
        <translation>Filen har inget [WEAVING]-avsnitt, så vävstolens skaft är inte kända.</translation>
    </message>
    <message>
        <source>[WEAVING] does not say how many shafts the loom has.</source>
        <translation>[WEAVING] anger inte hur många skaft vävstolen har.</translation>
    </message>
    <message>
        <source>The number of shafts must be a whole number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>Antalet skaft måste vara ett heltal från %1 till %2, inte ”%3”.</translation>
    </message>
    <message>
        <source>The file has no [THREADING] section.</source>
        <translation>Filen har inget [THREADING]-avsnitt.</translation>
    </message>
    <message>
        <source>The file has neither a [TREADLING] nor a [LIFTPLAN] section.</source>
        <translation>Filen har varken ett [TREADLING]- eller ett [LIFTPLAN]-avsnitt.</translation>
    </message>
    <message>
        <source>[WEAVING] does not say how many treadles the loom has.</source>
        <translation>[WEAVING] anger inte hur många trampor vävstolen har.</translation>
    </message>
    <message>
        <source>The number of treadles must be a whole number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>Antalet trampor måste vara ett heltal från %1 till %2, inte ”%3”.</translation>
    </message>
    <message>
        <source>The draft has no warp ends.</source>
        <translation>Mönsterritningen har inga varptrådar.</translation>
    </message>
    <message>
        <source>The draft has no weft picks.</source>
        <translation>Mönsterritningen har inga inslag.</translation>
    </message>
</context>
<context>
    <name>YarnCsv</name>
    <message>
        <source>The File Could Not Be Read As CSV. %1</source>
        <translation>Filen kunde inte läsas som CSV. %1</translation>
    </message>
    <message>
        <source>The File Is Empty. It Needs A First Row Naming The Columns, Then One Row Per Yarn.</source>
        <translation>Filen är tom. Den behöver en första rad som namnger kolumnerna och sedan en rad per garn.</translation>
    </message>
    <message>
        <source>The First Row Of The File Names No &quot;Yarn Description&quot; Column. The First Row Must Name The Columns, For Example Yarn Description, Yield, Cost, Color.</source>
        <extracomment>the column names in quotes are the file&apos;s own, in English</extracomment>
        <translation>Filens första rad namnger ingen kolumn ”Yarn Description”. Den första raden måste namnge kolumnerna, till exempel Yarn Description, Yield, Cost, Color.</translation>
    </message>
    <message>
        <source>The First Row Of The File Names No &quot;Yield&quot; Column. Every Yarn Needs Its Yield In Yards Per Pound.</source>
        <translation>Filens första rad namnger ingen kolumn ”Yield”. Varje garn behöver sin löplängd i yards per pund.</translation>
    </message>
    <message>
        <source>It Has %1 Fields, But The First Row Names %2 Columns.</source>
        <translation>Den har %1 fält, men den första raden namnger %2 kolumner.</translation>
    </message>
    <message>
        <source>It Has No Yarn Description.</source>
        <translation>Den har ingen garnbeskrivning.</translation>
    </message>
    <message>
        <source>It Has No Yield. Every Yarn Needs Its Yield In Yards Per Pound.</source>
        <translation>Den har ingen löplängd. Varje garn behöver sin löplängd i yards per pund.</translation>
    </message>
    <message>
        <source>The Yield &quot;%1&quot; Is Not A Number.</source>
        <translation>Löplängden ”%1” är inte ett tal.</translation>
    </message>
    <message>
        <source>The Yield %1 Is Not A Number Of Yards Per Pound From 0 To 2147483647.</source>
        <translation>Löplängden %1 är inte ett antal yards per pund från 0 till 2147483647.</translation>
    </message>
    <message>
        <source>The Cost %1 Does Not Fit A Cost Per Pound.</source>
        <translation>Kostnaden %1 passar inte som pris per pund.</translation>
    </message>
    <message>
        <source>The Cost &quot;%1&quot; Is Not A Number.</source>
        <translation>Kostnaden ”%1” är inte ett tal.</translation>
    </message>
    <message>
        <source>The Cost %1 Is Below Zero.</source>
        <translation>Kostnaden %1 är under noll.</translation>
    </message>
    <message>
        <source>The Swatch &quot;%1&quot; Is Not A Colour Written Like #1F4E79.</source>
        <translation>Färgprovet ”%1” är inte en färg skriven som #1F4E79.</translation>
    </message>
    <message>
        <source>The On Hand &quot;%1&quot; Is Not A Weight In Pounds From 0 To %2.</source>
        <translation>I lager ”%1” är inte en vikt i pund från 0 till %2.</translation>
    </message>
</context>
<context>
    <name>YarnDatabase</name>
    <message>
        <source>The file is not a yarn database (%1).</source>
        <translation>Filen är inte en garndatabas (%1).</translation>
    </message>
    <message>
        <source>The table %1 is missing.</source>
        <translation>Tabellen %1 saknas.</translation>
    </message>
    <message>
        <source>The table %1 has no column &quot;%2&quot;.</source>
        <translation>Tabellen %1 har ingen kolumn ”%2”.</translation>
    </message>
    <message>
        <source>The table Yarns has its columns in another order.</source>
        <translation>Tabellen Yarns har sina kolumner i en annan ordning.</translation>
    </message>
    <message>
        <source>The table Suppliers does not have &quot;SupplierName&quot; as its second column.</source>
        <translation>Tabellen Suppliers har inte ”SupplierName” som andra kolumn.</translation>
    </message>
    <message>
        <source>Suppliers has no column &quot;%1&quot;.</source>
        <translation>Suppliers har ingen kolumn ”%1”.</translation>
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
        <translation>Garndatabasen %1 är skadad.
Carvolin visar de garner och leverantörer som gick att läsa, markerade som skrivskyddade, och ändrar inte filen.
För att få tillbaka hela garnbanken: stäng Carvolin, lägg en kopia av filen från din säkerhetskopia på dess plats och starta Carvolin igen.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is In Use By Another Program.
Close That Program Or Wait Until It Has Finished, Then Open The Yarn Bank, Supplier, Weft Or Warp Page Again: Carvolin Tries Again Each Time.</source>
        <translation>Garndatabasen %1 används av ett annat program.
Stäng det programmet eller vänta tills det är klart, och öppna sedan sidan Garnbank, Leverantör, Inslag eller Varp igen: Carvolin försöker igen varje gång.</translation>
    </message>
    <message>
        <source>The File %1 Is Not A Yarn Database.
Carvolin Has Not Changed It; The Yarn Bank And The Supplier List Stay Empty. Move The File Away And Start Carvolin Again To Get A New Yarn Database.</source>
        <translation>Filen %1 är inte en garndatabas.
Carvolin har inte ändrat den; garnbanken och leverantörslistan förblir tomma. Flytta bort filen och starta Carvolin igen för att få en ny garndatabas.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is Damaged, So Carvolin Will Not Change It: Nothing Can Be Added, Edited Or Deleted.
Put A Copy Of The File From Your Backup In Its Place And Start Carvolin Again To Make Changes.</source>
        <translation>Garndatabasen %1 är skadad, så Carvolin ändrar den inte: ingenting kan läggas till, redigeras eller tas bort.
Lägg en kopia av filen från din säkerhetskopia på dess plats och starta Carvolin igen för att göra ändringar.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Refused It. Try Again; If It Keeps Failing, Ask Whoever Looks After The Server.</source>
        <translation>Garnbanksservern %1 avvisade det. Försök igen; om det fortsätter att misslyckas, fråga den som sköter servern.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is Read Only. Make The File Writable For Your User (In Its Properties, Or With chmod u+w), Then Try Again.</source>
        <translation>Garndatabasen %1 är skrivskyddad. Gör filen skrivbar för din användare (i dess egenskaper eller med chmod u+w) och försök sedan igen.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is In Use By Another Program. Close That Program Or Wait Until It Has Finished, Then Try Again.</source>
        <translation>Garndatabasen %1 används av ett annat program. Stäng det programmet eller vänta tills det är klart och försök sedan igen.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is Damaged. Put A Copy Of The File From Your Backup In Its Place And Start Carvolin Again.</source>
        <translation>Garndatabasen %1 är skadad. Lägg en kopia av filen från din säkerhetskopia på dess plats och starta Carvolin igen.</translation>
    </message>
    <message>
        <source>The Disk That Holds The Yarn Database %1 Is Full. Make Room On It, Then Try Again.</source>
        <translation>Disken som rymmer garndatabasen %1 är full. Gör plats på den och försök sedan igen.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Cannot Be Reached. Check That The File And Its Folder Are There And That You May Write To Both, Then Try Again.</source>
        <translation>Garndatabasen %1 kan inte nås. Kontrollera att filen och dess mapp finns och att du får skriva i båda, och försök sedan igen.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Reported An Error. Try Again; If It Keeps Failing, Close Carvolin And Put A Copy Of The File From Your Backup In Its Place.</source>
        <translation>Garndatabasen %1 rapporterade ett fel. Försök igen; om det fortsätter att misslyckas, stäng Carvolin och lägg en kopia av filen från din säkerhetskopia på dess plats.</translation>
    </message>
</context>
<context>
    <name>YarnDatabaseLocation</name>
    <message>
        <source>There is no line of column names.</source>
        <translation>Det finns ingen rad med kolumnnamn.</translation>
    </message>
    <message>
        <source>A line has %1 fields for %2 columns.</source>
        <translation>En rad har %1 fält för %2 kolumner.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kan inte läsas.</translation>
    </message>
    <message>
        <source>The starter yield &quot;%1&quot; is not a number.</source>
        <translation>Startlöplängden ”%1” är inte ett tal.</translation>
    </message>
    <message>
        <source>The starter cost &quot;%1&quot; is not a number.</source>
        <translation>Startkostnaden ”%1” är inte ett tal.</translation>
    </message>
    <message>
        <source>The starter yarns have an unknown column &quot;%1&quot;.</source>
        <translation>Startgarnerna har en okänd kolumn ”%1”.</translation>
    </message>
    <message>
        <source>The yarn database %1 cannot be used.
%2
The yarn bank and the supplier list stay empty; the file has not been changed.</source>
        <translation>Garndatabasen %1 kan inte användas.
%2
Garnbanken och leverantörslistan förblir tomma; filen har inte ändrats.</translation>
    </message>
    <message>
        <source>No folder could be made to keep the yarn database in (%1).
The yarn bank and the supplier list stay empty.</source>
        <translation>Ingen mapp kunde skapas för garndatabasen (%1).
Garnbanken och leverantörslistan förblir tomma.</translation>
    </message>
    <message>
        <source>Your Yarn Database %1 Is In The Build Folder, Where Cleaning Or Removing The Build Would Take It, So It Has Been Copied To %2.
Carvolin Uses The Copy From Now On; The File In The Build Folder Is Left As It Was. Keep Your Backups Of The Copy.</source>
        <translation>Din garndatabas %1 ligger i byggmappen, där den skulle försvinna om bygget rensas eller tas bort, så den har kopierats till %2.
Carvolin använder kopian från och med nu; filen i byggmappen lämnas som den var. Säkerhetskopiera kopian.</translation>
    </message>
    <message>
        <source>Your Yarn Database %1 Is In A Folder Where Carvolin May Not Make Changes, So It Has Been Copied To %2.
Carvolin Uses The Copy From Now On; The File Beside The Program Is Left As It Was. Keep Your Backups Of The Copy.</source>
        <translation>Din garndatabas %1 ligger i en mapp där Carvolin inte får göra ändringar, så den har kopierats till %2.
Carvolin använder kopian från och med nu; filen bredvid programmet lämnas som den var. Säkerhetskopiera kopian.</translation>
    </message>
    <message>
        <source>Your Yarn Database %1 Could Not Be Copied To %2, So Carvolin Uses It Where It Is, In The Build Folder, Where Cleaning Or Removing The Build Would Take It.
Make Room In %3, Then Start Carvolin Again.</source>
        <translation>Din garndatabas %1 kunde inte kopieras till %2, så Carvolin använder den där den är, i byggmappen, där den skulle försvinna om bygget rensas eller tas bort.
Gör plats i %3 och starta sedan Carvolin igen.</translation>
    </message>
    <message>
        <source>Your Yarn Database %1 Could Not Be Copied To %2, So Carvolin Reads It Where It Is And Cannot Save Changes To It.
Make Room In %3 Or Make The Program&apos;s Folder Writable, Then Start Carvolin Again.</source>
        <translation>Din garndatabas %1 kunde inte kopieras till %2, så Carvolin läser den där den är och kan inte spara ändringar i den.
Gör plats i %3 eller gör programmets mapp skrivbar och starta sedan Carvolin igen.</translation>
    </message>
    <message>
        <source>The yarn database %1 could not be made.
%2
The yarn bank and the supplier list stay empty.</source>
        <translation>Garndatabasen %1 kunde inte skapas.
%2
Garnbanken och leverantörslistan förblir tomma.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Det är inte en fil.</translation>
    </message>
    <message>
        <source>It cannot be opened: %1</source>
        <translation>Den kan inte öppnas: %1</translation>
    </message>
</context>
<context>
    <name>carvolin::ClothCanvas</name>
    <message>
        <source>Cloth</source>
        <translation>Tyg</translation>
    </message>
    <message>
        <source>The cloth as woven; arrow keys and Page Up and Page Down move along it</source>
        <translation>Tyget som det vävs; piltangenterna och Page Up och Page Down flyttar längs det</translation>
    </message>
    <message>
        <source>in</source>
        <extracomment>the ruler&apos;s unit: inches or centimetres, abbreviated</extracomment>
        <translation>tum</translation>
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
        <translation>Ange tygets grunduppbyggnad</translation>
    </message>
    <message>
        <source>Construction</source>
        <translation>Uppbyggnad</translation>
    </message>
    <message>
        <source>Note: See Instructions for clarification of each item - Click on Instructions above</source>
        <translation>Obs! Handledningen förklarar varje rad – klicka på Handledning ovan</translation>
    </message>
    <message>
        <source>Warp:</source>
        <translation>Varp:</translation>
    </message>
    <message>
        <source>Weft:</source>
        <translation>Inslag:</translation>
    </message>
    <message>
        <source>Warp Pattern Repeat:</source>
        <translation>Varprapport:</translation>
    </message>
    <message>
        <source>Number of Repeats of Warp Pattern:</source>
        <translation>Antal varprapporter:</translation>
    </message>
    <message>
        <source>Estimate of Warp Waste -  Yarn That Cannot Be Woven - Inches</source>
        <translation>Beräknat varpspill – garn som inte kan vävas – tum</translation>
    </message>
    <message>
        <source>Length of Warp - Yards:</source>
        <translation>Varplängd – yards:</translation>
    </message>
    <message>
        <source>Reed Width - Width of Yarn In Reed - Inches:</source>
        <translation>Skedbredd – garnets bredd i skeden – tum:</translation>
    </message>
    <message>
        <source>Weft Pattern Repeat - Number of Weft Shots in 1 Repeat:</source>
        <translation>Inslagsrapport – antal inslag i 1 rapport:</translation>
    </message>
    <message>
        <source>Number Of Weft Shots / Inch - Picks / Inch:</source>
        <translation>Antal inslag per tum – inslag/tum:</translation>
    </message>
    <message>
        <source>File Read:</source>
        <translation>Öppnad fil:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Huvudmeny</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Huvudmeny – gör ett val för att fortsätta</translation>
    </message>
    <message>
        <source>Estimate of Warp Waste -  Yarn That Cannot Be Woven - %1</source>
        <translation>Beräknat varpspill – garn som inte kan vävas – %1</translation>
    </message>
    <message>
        <source>Length of Warp - %1:</source>
        <translation>Varplängd – %1:</translation>
    </message>
    <message>
        <source>Reed Width - Width of Yarn In Reed - %1:</source>
        <translation>Skedbredd – garnets bredd i skeden – %1:</translation>
    </message>
    <message>
        <source>Number Of Weft Shots / %1 - Picks / %1:</source>
        <translation>Antal inslag per %1 – inslag/%1:</translation>
    </message>
    <message>
        <source>Check The Construction</source>
        <translation>Kontrollera uppbyggnaden</translation>
    </message>
    <message>
        <source>Enter Weft Information</source>
        <translation>Ange inslaget</translation>
    </message>
    <message>
        <source>The Yarns Of The Draft Could Not Be Added - %1</source>
        <translation>Mönsterritningens garner kunde inte läggas till – %1</translation>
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
        <translation>Trådar / grain:</translation>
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
        <translation>Metriskt nummer (Nm): </translation>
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
        <translation>Omräkning av garnnummer</translation>
    </message>
    <message>
        <source>Convert Yarn Size </source>
        <translation>Räkna om garnnummer </translation>
    </message>
    <message>
        <source>Use Yield</source>
        <translation>Använd löplängden</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Huvudmeny</translation>
    </message>
    <message>
        <source>Type a size in any box and press Enter.
Cotton, Lea, Metric: count / ply (20/2).
All the others: ply / count (2/20).</source>
        <translation>Skriv ett garnnummer i valfri ruta och tryck Enter.
Bomull, lin, metriskt: nummer / trådighet (20/2).
Alla andra: trådighet / nummer (2/20).</translation>
    </message>
</context>
<context>
    <name>carvolin::DesignDocument</name>
    <message>
        <source>The Design Was Saved, But Its Draft Could Not Be Written To %1 (%2).<byte value="xd"/>
Please Save The Design Again In Another Folder.</source>
        <translation>Designen sparades, men dess mönsterritning kunde inte skrivas till %1 (%2).<byte value="xd"/>
Spara designen igen i en annan mapp.</translation>
    </message>
    <message>
        <source>The Draft Kept Beside The Design, %1, Cannot Be Read.<byte value="xd"/>
%2<byte value="xd"/>
The Design Is Shown Without Its Draft.</source>
        <translation>Mönsterritningen som sparas bredvid designen, %1, kan inte läsas.<byte value="xd"/>
%2<byte value="xd"/>
Designen visas utan sin mönsterritning.</translation>
    </message>
    <message>
        <source>Save Fabric Data</source>
        <translation>Spara tygets data</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 finns redan.<byte value="xd"/>
Vill du ersätta den?</translation>
    </message>
    <message>
        <source>Read Fabric Data</source>
        <translation>Öppna tygets data</translation>
    </message>
    <message>
        <source>This Fabric File Can No Longer Be Found:
%1
It Has Been Taken Off The List Of Recent Designs. Use Read File To Look For It Elsewhere.</source>
        <translation>Den här tygfilen finns inte längre:
%1
Den har tagits bort från listan över senaste designer. Använd Öppna fil för att leta efter den på ett annat ställe.</translation>
    </message>
    <message>
        <source>Recover The Fabric You Were Working On?
%1, Last Changed %2</source>
        <translation>Vill du återställa tyget du arbetade med?
%1, senast ändrat %2</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Save Changes To This Fabric?</source>
        <translation>Spara ändringarna i det här tyget?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <extracomment>the name of a design not yet saved</extracomment>
        <translation>Namnlös</translation>
    </message>
</context>
<context>
    <name>carvolin::DraftCanvas</name>
    <message>
        <source>Threading</source>
        <translation>Solvning</translation>
    </message>
    <message>
        <source>Tie-Up</source>
        <translation>Uppknytning</translation>
    </message>
    <message>
        <source>Liftplan</source>
        <translation>Lyftplan</translation>
    </message>
    <message>
        <source>Treadling</source>
        <translation>Trampning</translation>
    </message>
    <message>
        <source>End %1, shaft %2, threaded</source>
        <translation>Varptråd %1, skaft %2, solvad</translation>
    </message>
    <message>
        <source>End %1, shaft %2, not threaded</source>
        <translation>Varptråd %1, skaft %2, inte solvad</translation>
    </message>
    <message>
        <source>Treadle %1, shaft %2, tied</source>
        <translation>Trampa %1, skaft %2, uppknuten</translation>
    </message>
    <message>
        <source>Treadle %1, shaft %2, not tied</source>
        <translation>Trampa %1, skaft %2, inte uppknuten</translation>
    </message>
    <message>
        <source>Pick %1, shaft %2, lifted</source>
        <translation>Inslag %1, skaft %2, lyft</translation>
    </message>
    <message>
        <source>Pick %1, shaft %2, not lifted</source>
        <translation>Inslag %1, skaft %2, inte lyft</translation>
    </message>
    <message>
        <source>Pick %1, treadle %2, pressed</source>
        <translation>Inslag %1, trampa %2, nedtrampad</translation>
    </message>
    <message>
        <source>Pick %1, treadle %2, not pressed</source>
        <translation>Inslag %1, trampa %2, inte nedtrampad</translation>
    </message>
    <message>
        <source>End %1, yarn %2</source>
        <translation>Varptråd %1, garn %2</translation>
    </message>
    <message>
        <source>End %1, yarn no yarn</source>
        <translation>Varptråd %1, inget garn</translation>
    </message>
    <message>
        <source>Pick %1, yarn %2</source>
        <translation>Inslag %1, garn %2</translation>
    </message>
    <message>
        <source>Pick %1, yarn no yarn</source>
        <translation>Inslag %1, inget garn</translation>
    </message>
</context>
<context>
    <name>carvolin::DraftEditorWindow</name>
    <message>
        <source>Draft Editor</source>
        <translation>Mönsterritning</translation>
    </message>
    <message>
        <source>&amp;Draft</source>
        <translation>&amp;Mönsterritning</translation>
    </message>
    <message>
        <source>&amp;New Draft…</source>
        <translation>&amp;Ny mönsterritning…</translation>
    </message>
    <message>
        <source>&amp;Export WIF…</source>
        <translation>&amp;Exportera WIF…</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Mönsterritning</translation>
    </message>
    <message>
        <source>&amp;Print Draft…</source>
        <translation>Skriv &amp;ut mönsterritningen…</translation>
    </message>
    <message>
        <source>Save Draft As P&amp;DF…</source>
        <translation>Spara mönsterritningen som P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ångra</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gör om</translation>
    </message>
    <message>
        <source>&amp;Threads</source>
        <translation>&amp;Trådar</translation>
    </message>
    <message>
        <source>Insert Ends</source>
        <translation>Infoga varptrådar</translation>
    </message>
    <message>
        <source>Insert Picks</source>
        <translation>Infoga inslag</translation>
    </message>
    <message>
        <source>How Many Ends To Insert Before The Cursor?</source>
        <translation>Hur många varptrådar ska infogas före markören?</translation>
    </message>
    <message>
        <source>How Many Picks To Insert Before The Cursor?</source>
        <translation>Hur många inslag ska infogas före markören?</translation>
    </message>
    <message>
        <source>Delete Ends</source>
        <translation>Ta bort varptrådar</translation>
    </message>
    <message>
        <source>Delete Picks</source>
        <translation>Ta bort inslag</translation>
    </message>
    <message>
        <source>How Many Ends To Delete From The Cursor?</source>
        <translation>Hur många varptrådar ska tas bort från markören?</translation>
    </message>
    <message>
        <source>How Many Picks To Delete From The Cursor?</source>
        <translation>Hur många inslag ska tas bort från markören?</translation>
    </message>
    <message>
        <source>Insert &amp;Ends…</source>
        <translation>Infoga &amp;varptrådar…</translation>
    </message>
    <message>
        <source>&amp;Delete Ends…</source>
        <translation>&amp;Ta bort varptrådar…</translation>
    </message>
    <message>
        <source>Insert &amp;Picks…</source>
        <translation>Infoga &amp;inslag…</translation>
    </message>
    <message>
        <source>De&amp;lete Picks…</source>
        <translation>Ta b&amp;ort inslag…</translation>
    </message>
    <message>
        <source>&amp;Repeat Selection…</source>
        <translation>&amp;Upprepa markeringen…</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Upprepa</translation>
    </message>
    <message>
        <source>How Many Times In All Should The Selection Be Laid?</source>
        <translation>Hur många gånger sammanlagt ska markeringen läggas?</translation>
    </message>
    <message>
        <source>Re&amp;verse Selection</source>
        <translation>V&amp;änd markeringen</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Vänd</translation>
    </message>
    <message>
        <source>&amp;Mirror Selection Into A Point</source>
        <translation>&amp;Spegla markeringen till en spets</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spegla</translation>
    </message>
    <message>
        <source>&amp;Straight Draw</source>
        <translation>&amp;Rak solvning</translation>
    </message>
    <message>
        <source>P&amp;oint Draw</source>
        <translation>S&amp;petssolvning</translation>
    </message>
    <message>
        <source>Rose&amp;path</source>
        <translation>Rose&amp;ngång</translation>
    </message>
    <message>
        <source>&amp;Treadle As Drawn In</source>
        <translation>Tr&amp;ampa som solvat</translation>
    </message>
    <message>
        <source>Treadle As Drawn In</source>
        <translation>Trampa som solvat</translation>
    </message>
    <message>
        <source>&amp;Copy Warp Yarns To Weft</source>
        <translation>&amp;Kopiera varpgarnerna till inslaget</translation>
    </message>
    <message>
        <source>Copy Warp Yarns</source>
        <translation>Kopiera varpgarnerna</translation>
    </message>
    <message>
        <source>Thread &amp;As Treadled</source>
        <translation>Solva som tra&amp;mpat</translation>
    </message>
    <message>
        <source>Thread As Treadled</source>
        <translation>Solva som trampat</translation>
    </message>
    <message>
        <source>&amp;Loom</source>
        <translation>&amp;Vävstol</translation>
    </message>
    <message>
        <source>Use A &amp;Liftplan</source>
        <translation>Använd &amp;lyftplan</translation>
    </message>
    <message>
        <source>Liftplan</source>
        <translation>Lyftplan</translation>
    </message>
    <message>
        <source>Tie-Up</source>
        <translation>Uppknytning</translation>
    </message>
    <message>
        <source>&amp;Sinking Shed</source>
        <translation>&amp;Sjunkande skäl</translation>
    </message>
    <message>
        <source>Shed</source>
        <extracomment>the name of the step that turns the shed rising or sinking, in its messages</extracomment>
        <translation>Skäl</translation>
    </message>
    <message>
        <source>Se&amp;veral Treadles A Pick</source>
        <translation>&amp;Flera trampor per inslag</translation>
    </message>
    <message>
        <source>S&amp;hafts:</source>
        <translation>S&amp;kaft:</translation>
    </message>
    <message>
        <source>T&amp;readles:</source>
        <translation>T&amp;rampor:</translation>
    </message>
    <message>
        <source>Shafts</source>
        <translation>Skaft</translation>
    </message>
    <message>
        <source>Treadles</source>
        <translation>Trampor</translation>
    </message>
    <message>
        <source>&amp;Yarn:</source>
        <translation>&amp;Garn:</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <translation>&amp;Numrering:</translation>
    </message>
    <message>
        <source>Every 4</source>
        <extracomment>the threads are numbered every 4 threads</extracomment>
        <translation>Var 4:e</translation>
    </message>
    <message>
        <source>Every 10</source>
        <translation>Var 10:e</translation>
    </message>
    <message>
        <source>End 1 At The Ri&amp;ght</source>
        <translation>Varptråd 1 till &amp;höger</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zooma &amp;in</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zooma &amp;ut</translation>
    </message>
    <message>
        <source>&amp;Check Floats Longer Than</source>
        <translation>&amp;Kontrollera flotteringar längre än</translation>
    </message>
    <message>
        <source>Float Limit</source>
        <translation>Längsta flottering</translation>
    </message>
    <message>
        <source>Float Limit Unit</source>
        <translation>Enhet för längsta flottering</translation>
    </message>
    <message>
        <source>Threads</source>
        <extracomment>the unit a float&apos;s length is given in: a count of threads</extracomment>
        <translation>Trådar</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Tum</translation>
    </message>
    <message>
        <source>Centimetres</source>
        <translation>Centimeter</translation>
    </message>
    <message>
        <source>&amp;Floats Over The Limit:</source>
        <translation>&amp;Flotteringar över gränsen:</translation>
    </message>
    <message>
        <source>Cloth Cost</source>
        <translation>Tygets kostnad</translation>
    </message>
    <message>
        <source>Please Enter A Whole Number Of 1 Or More</source>
        <translation>Ange ett heltal, 1 eller mer</translation>
    </message>
    <message>
        <source>Paint Yarn</source>
        <translation>Måla med garn</translation>
    </message>
    <message>
        <source>(Choose Threads, No Painting)</source>
        <translation>(Välj trådar, ingen målning)</translation>
    </message>
    <message>
        <source>Longest warp float: %1 picks, at end %2.</source>
        <translation>Längsta varpflottering: %1 inslag, vid varptråd %2.</translation>
    </message>
    <message>
        <source>Longest weft float: %1 ends, at pick %2.</source>
        <translation>Längsta inslagsflottering: %1 varptrådar, vid inslag %2.</translation>
    </message>
    <message>
        <source>Longest warp float: %1 picks (%2 cm), at end %3.</source>
        <translation>Längsta varpflottering: %1 inslag (%2 cm), vid varptråd %3.</translation>
    </message>
    <message>
        <source>Longest weft float: %1 ends (%2 cm), at pick %3.</source>
        <translation>Längsta inslagsflottering: %1 varptrådar (%2 cm), vid inslag %3.</translation>
    </message>
    <message>
        <source>Longest warp float: %1 picks (%2 in), at end %3.</source>
        <translation>Längsta varpflottering: %1 inslag (%2 tum), vid varptråd %3.</translation>
    </message>
    <message>
        <source>Longest weft float: %1 ends (%2 in), at pick %3.</source>
        <translation>Längsta inslagsflottering: %1 varptrådar (%2 tum), vid inslag %3.</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… och %1 till</translation>
    </message>
    <message>
        <source>No float is over the limit.</source>
        <translation>Ingen flottering är över gränsen.</translation>
    </message>
    <message>
        <source>Cloth Costs %1 A Metre (Weft And Warp)</source>
        <translation>Tyget kostar %1 per meter (inslag och varp)</translation>
    </message>
    <message>
        <source>Cloth Costs %1 A Yard (Weft And Warp)</source>
        <translation>Tyget kostar %1 per yard (inslag och varp)</translation>
    </message>
    <message>
        <source>Start From A Straight Draw And A Plain Tie-Up?
Yes: A Straight Draw, Each Treadle Tied To One Shaft, Treadled Straight.
No: An Empty Draft: No End Threaded, Nothing Tied Up Or Treadled.</source>
        <translation>Börja med rak solvning och enkel uppknytning?
Ja: rak solvning, varje trampa knuten till ett skaft, rak trampning.
Nej: en tom mönsterritning: ingen varptråd solvad, ingenting uppknutet eller trampat.</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Ny mönsterritning</translation>
    </message>
    <message>
        <source>Please Enter A Whole Number From 1 To %1</source>
        <translation>Ange ett heltal från 1 till %1</translation>
    </message>
    <message>
        <source>How Many Ends (1 To %1; Offered: %2)</source>
        <translation>Hur många varptrådar (1 till %1; förslag: %2)</translation>
    </message>
    <message>
        <source>How Many Picks (1 To %1; Offered: %2)</source>
        <translation>Hur många inslag (1 till %1; förslag: %2)</translation>
    </message>
    <message>
        <source>How Many Shafts (1 To %1; Offered: %2)</source>
        <translation>Hur många skaft (1 till %1; förslag: %2)</translation>
    </message>
    <message>
        <source>How Many Treadles (1 To %1; Offered: %2)</source>
        <translation>Hur många trampor (1 till %1; förslag: %2)</translation>
    </message>
    <message>
        <source>Save Draft As PDF</source>
        <translation>Spara mönsterritningen som PDF</translation>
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
        <translation>Mönsterritningens garner</translation>
    </message>
    <message>
        <source>Choose The Yarn From The Yarn Bank For Each Yarn Of The Draft (%1 Ends, %2 Picks). The Guess Is By Name, Else By The Nearest Colour.</source>
        <translation>Välj garnet i garnbanken för varje garn i mönsterritningen (%1 varptrådar, %2 inslag). Förslaget bygger på namnet, annars på den närmaste färgen.</translation>
    </message>
    <message>
        <source>Choose The Yarn From The Yarn Bank For Each Yarn Of The Draft &quot;%1&quot; (%2 Ends, %3 Picks). The Guess Is By Name, Else By The Nearest Colour.</source>
        <translation>Välj garnet i garnbanken för varje garn i mönsterritningen ”%1” (%2 varptrådar, %3 inslag). Förslaget bygger på namnet, annars på den närmaste färgen.</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Sida</translation>
    </message>
    <message>
        <source>Yarn In The Draft</source>
        <translation>Garn i mönsterritningen</translation>
    </message>
    <message>
        <source>Ends Or Picks</source>
        <translation>Varptrådar eller inslag</translation>
    </message>
    <message>
        <source>Yarn From The Yarn Bank</source>
        <translation>Garn från garnbanken</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Varp</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Inslag</translation>
    </message>
    <message>
        <source>%1 Ends</source>
        <translation>%1 varptrådar</translation>
    </message>
    <message>
        <source>%1 Picks</source>
        <translation>%1 inslag</translation>
    </message>
    <message>
        <source>Yarn From The Yarn Bank For %1</source>
        <translation>Garn från garnbanken för %1</translation>
    </message>
    <message>
        <source>&amp;Add To Yarn Bank</source>
        <translation>&amp;Lägg till i garnbanken</translation>
    </message>
    <message>
        <source>Add the chosen row&apos;s yarn of the draft to the yarn bank</source>
        <translation>Lägg till den valda radens garn från mönsterritningen i garnbanken</translation>
    </message>
    <message>
        <source>&amp;Use These Yarns</source>
        <translation>&amp;Använd de här garnerna</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>(Choose A Yarn)</source>
        <translation>(Välj ett garn)</translation>
    </message>
    <message>
        <source>Please Choose The Row Of The Yarn To Add To The Yarn Bank.</source>
        <translation>Välj raden med garnet som ska läggas till i garnbanken.</translation>
    </message>
    <message>
        <source>The Draft Does Not Give The %2 Of %1.<byte value="xd"/>
Please Enter Its %2:</source>
        <translation>Mönsterritningen anger inte %2 för %1.<byte value="xd"/>
Ange %2:</translation>
    </message>
    <message>
        <source>Add To Yarn Bank</source>
        <translation>Lägg till i garnbanken</translation>
    </message>
    <message>
        <source>The %2 Must Be A Whole Number Above 0, Not &quot;%1&quot;.<byte value="xd"/>
The Yarn Was Not Added.</source>
        <translation>%2 måste vara ett heltal över 0, inte ”%1”.<byte value="xd"/>
Garnet lades inte till.</translation>
    </message>
    <message>
        <source>%1 Could Not Be Added To The Yarn Bank (%2).<byte value="xd"/>
The Yarn Bank Is As It Was.</source>
        <translation>%1 kunde inte läggas till i garnbanken (%2).<byte value="xd"/>
Garnbanken är som den var.</translation>
    </message>
    <message>
        <source>Please Choose A Yarn From The Yarn Bank For %1, Or Add It To The Yarn Bank.</source>
        <translation>Välj ett garn från garnbanken för %1, eller lägg till det i garnbanken.</translation>
    </message>
    <message>
        <source>Check The Construction Of The Draft And Click Next</source>
        <translation>Kontrollera mönsterritningens uppbyggnad och klicka på Nästa</translation>
    </message>
    <message>
        <source>Enter The Length Of Warp And The Warp Waste For The Draft</source>
        <translation>Ange varplängd och varpspill för mönsterritningen</translation>
    </message>
</context>
<context>
    <name>carvolin::FabricPreviewWindow</name>
    <message>
        <source>Fabric Preview</source>
        <translation>Förhandsvisning av tyget</translation>
    </message>
    <message>
        <source>&amp;Weave:</source>
        <translation>&amp;Bindning:</translation>
    </message>
    <message>
        <source>Weave</source>
        <translation>Bindning</translation>
    </message>
    <message>
        <source>&amp;Fit Width</source>
        <translation>&amp;Anpassa till bredden</translation>
    </message>
    <message>
        <source>The whole width of the warp in the window</source>
        <translation>Varpens hela bredd i fönstret</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Verklig storlek</translation>
    </message>
    <message>
        <source>An inch of cloth an inch on this screen</source>
        <translation>En tum tyg blir en tum på skärmen</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zooma &amp;in</translation>
    </message>
    <message>
        <source>Closer (Ctrl++)</source>
        <translation>Närmare (Ctrl++)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zooma &amp;ut</translation>
    </message>
    <message>
        <source>Further away (Ctrl+-)</source>
        <translation>Längre bort (Ctrl+-)</translation>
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
        <translation>Tum</translation>
    </message>
    <message>
        <source>Centimetres</source>
        <translation>Centimeter</translation>
    </message>
    <message>
        <source>&amp;Colours:</source>
        <translation>&amp;Färger:</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Färger</translation>
    </message>
    <message>
        <source>Of The Yarns Chosen</source>
        <translation>Från de valda garnerna</translation>
    </message>
    <message>
        <source>Of The Draft</source>
        <translation>Från mönsterritningen</translation>
    </message>
    <message>
        <source>&amp;Save Picture…</source>
        <translation>&amp;Spara bild…</translation>
    </message>
    <message>
        <source>Write the cloth to a PNG picture</source>
        <translation>Spara tyget som en PNG-bild</translation>
    </message>
    <message>
        <source>&amp;Draft Editor</source>
        <translation>&amp;Mönsterritning</translation>
    </message>
    <message>
        <source>Draw and change the draft the cloth is woven from</source>
        <translation>Rita och ändra mönsterritningen som tyget vävs efter</translation>
    </message>
    <message>
        <source>&amp;Yarns:</source>
        <translation>&amp;Garner:</translation>
    </message>
    <message>
        <source>Yarns</source>
        <translation>Garner</translation>
    </message>
    <message>
        <source>The design&apos;s own draft is drawn</source>
        <translation>Designens egen mönsterritning visas</translation>
    </message>
    <message>
        <source>no colour</source>
        <extracomment>stands where a yarn&apos;s colour name would</extracomment>
        <translation>ingen färg</translation>
    </message>
    <message>
        <source>Warp: %1 - %2 - %3 of the warp</source>
        <extracomment>%1 is the yarn, %2 its colour, %3 its share, as &quot;12.5%&quot;</extracomment>
        <translation>Varp: %1 – %2 – %3 av varpen</translation>
    </message>
    <message>
        <source>Weft: %1 - %2 - %3 of the weft</source>
        <translation>Inslag: %1 – %2 – %3 av inslaget</translation>
    </message>
    <message>
        <source>The design&apos;s yarns are no longer the draft&apos;s: the draft is drawn in its own colours</source>
        <translation>Designens garner är inte längre mönsterritningens: mönsterritningen visas i sina egna färger</translation>
    </message>
    <message>
        <source>Shown at %1% of actual size, the whole width</source>
        <translation>Visas i %1% av verklig storlek, hela bredden</translation>
    </message>
    <message>
        <source>Shown at %1% of actual size</source>
        <translation>Visas i %1% av verklig storlek</translation>
    </message>
    <message>
        <source>Size Of The Picture In Pixels, Width x Height (For Example 1200 x 800):</source>
        <translation>Bildens storlek i bildpunkter, bredd x höjd (till exempel 1200 x 800):</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Spara bild</translation>
    </message>
    <message>
        <source>The Size Of The Picture Must Be Two Whole Numbers From 16 To 10000, Such As 1200 x 800 - Please Try Again</source>
        <translation>Bildens storlek måste vara två heltal från 16 till 10000, till exempel 1200 x 800 – försök igen</translation>
    </message>
    <message>
        <source>PNG Pictures (*.png)</source>
        <translation>PNG-bilder (*.png)</translation>
    </message>
    <message>
        <source>The Picture Could Not Be Written To %1 - Please Choose Another Folder Or Name</source>
        <translation>Bilden kunde inte sparas i %1 – välj en annan mapp eller ett annat namn</translation>
    </message>
</context>
<context>
    <name>carvolin::InstructionsWindow</name>
    <message>
        <source>Instructions</source>
        <translation>Handledning</translation>
    </message>
</context>
<context>
    <name>carvolin::MainFrame</name>
    <message>
        <source>Your Yarn Bank Has Been Made, With A Few Starter Yarns, At:
%1

Copy This File To Keep A Backup Of Your Yarns.</source>
        <translation>Din garnbank har skapats, med några startgarner, här:
%1

Kopiera den här filen för att ha en säkerhetskopia av dina garner.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Sparade %1</translation>
    </message>
    <message>
        <source>The Recovery File Could Not Be Written: %1</source>
        <translation>Återställningsfilen kunde inte skrivas: %1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ångra</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gör om</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Spara</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>Hand&amp;ledning</translation>
    </message>
    <message>
        <source>Fa&amp;bric Preview</source>
        <translation>&amp;Förhandsvisning av tyget</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>&amp;About Carvolin</source>
        <translation>&amp;Om Carvolin</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Yarn Bank &amp;Table</source>
        <translation>Garnbankens &amp;tabell</translation>
    </message>
    <message>
        <source>&amp;Draft Editor</source>
        <translation>&amp;Mönsterritning</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Enheter</translation>
    </message>
    <message>
        <source>&amp;Imperial - Inches, Yards And Pounds</source>
        <translation>&amp;Brittiska – tum, yards och pund</translation>
    </message>
    <message>
        <source>&amp;Metric - Centimetres, Metres And Kilograms</source>
        <translation>&amp;Metriska – centimeter, meter och kilogram</translation>
    </message>
    <message>
        <source>&amp;On Hand Counts In</source>
        <translation>I &amp;lager räknas i</translation>
    </message>
    <message>
        <source>&amp;Pounds Or Kilograms</source>
        <translation>&amp;Pund eller kilogram</translation>
    </message>
    <message>
        <source>&amp;Ounces Or Grams</source>
        <translation>&amp;Uns eller gram</translation>
    </message>
    <message>
        <source>About Carvolin</source>
        <translation>Om Carvolin</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>Make &amp;New Fabric</source>
        <translation>&amp;Nytt tyg</translation>
    </message>
    <message>
        <source>&amp;Read File</source>
        <translation>&amp;Öppna fil</translation>
    </message>
    <message>
        <source>&amp;Plan From Finished Size...</source>
        <translation>&amp;Planera från färdigt mått...</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Spara s&amp;om…</translation>
    </message>
    <message>
        <source>Yarn Bank &amp;Location…</source>
        <translation>Garnbankens pla&amp;ts…</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>Written To %1</source>
        <translation>Sparad i %1</translation>
    </message>
    <message>
        <source>Enter Basic Construction Of Fabric</source>
        <translation>Ange tygets grunduppbyggnad</translation>
    </message>
    <message>
        <source>Do You Want To Save Fabric Construction ?</source>
        <translation>Vill du spara tygets uppbyggnad?</translation>
    </message>
    <message>
        <source>Save Data ?</source>
        <translation>Spara data?</translation>
    </message>
    <message>
        <source>%1

The Yarn Bank Chosen Before Is Used Instead.</source>
        <translation>%1

Garnbanken som valdes tidigare används i stället.</translation>
    </message>
    <message>
        <source>%1

The Yarn Bank Shows No Yarns Until The Server Answers; File &gt; Yarn Bank Location… Chooses Another Place.</source>
        <translation>%1

Garnbanken visar inga garner förrän servern svarar; Arkiv &gt; Garnbankens plats… väljer ett annat ställe.</translation>
    </message>
</context>
<context>
    <name>carvolin::MainMenuPage</name>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Huvudmeny – gör ett val för att fortsätta</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Huvudmeny</translation>
    </message>
    <message>
        <source>Yarn weight and cost planning for hand weavers
Version %1</source>
        <translation>Planering av garnvikt och kostnad för handvävare
Version %1</translation>
    </message>
    <message>
        <source>New Work</source>
        <translation>Nytt arbete</translation>
    </message>
    <message>
        <source> Read Saved Fabric </source>
        <translation> Öppna sparat tyg </translation>
    </message>
    <message>
        <source>  Make New         Fabric</source>
        <extracomment>the run of blanks sets where the caption breaks into two lines on its button</extracomment>
        <translation>  Nytt tyg</translation>
    </message>
    <message>
        <source>Convert Yarn        Size</source>
        <extracomment>the run of blanks sets where the caption breaks into two lines on its button</extracomment>
        <translation>Räkna om        garnnummer</translation>
    </message>
    <message>
        <source>    Yarn Information</source>
        <translation>    Garninformation</translation>
    </message>
    <message>
        <source>  Supplier Information</source>
        <translation>  Leverantörsinformation</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>Show Weft</source>
        <translation>Visa inslag</translation>
    </message>
    <message>
        <source>Show Warp</source>
        <translation>Visa varp</translation>
    </message>
    <message>
        <source> List Of Materials</source>
        <translation> Materialförteckning</translation>
    </message>
    <message>
        <source>Plan From Finished Size</source>
        <translation>Planera från färdigt mått</translation>
    </message>
    <message>
        <source>Show Weft Yarns</source>
        <translation>Visa inslagsgarner</translation>
    </message>
    <message>
        <source>Show Warp Yarns</source>
        <translation>Visa varpgarner</translation>
    </message>
</context>
<context>
    <name>carvolin::MaterialBillPage</name>
    <message>
        <source>Bill Of Material Form - Make Selection To Proceed</source>
        <translation>Materialförteckning – gör ett val för att fortsätta</translation>
    </message>
    <message>
        <source>List Of Materials</source>
        <translation>Materialförteckning</translation>
    </message>
    <message>
        <source>Yards Woven:</source>
        <translation>Vävda yards:</translation>
    </message>
    <message>
        <source>Reed Width:</source>
        <translation>Skedbredd:</translation>
    </message>
    <message>
        <source>Weft Shots / Inch:</source>
        <translation>Inslag per tum:</translation>
    </message>
    <message>
        <source>Warp Waste:</source>
        <translation>Varpspill:</translation>
    </message>
    <message>
        <source>Weft Pattern Repeat:</source>
        <translation>Inslagsrapport:</translation>
    </message>
    <message>
        <source>Warp To Wind - Yards:</source>
        <translation>Att varpa – yards:</translation>
    </message>
    <message>
        <source>Total Ends:</source>
        <translation>Antal trådar:</translation>
    </message>
    <message>
        <source>Sett - Ends Per Inch:</source>
        <translation>Täthet, trådar per tum:</translation>
    </message>
    <message>
        <source>Calculate New Woven Length</source>
        <translation>Räkna ut ny vävd längd</translation>
    </message>
    <message>
        <source>Print Specifications</source>
        <translation>Skriv ut vävnotan</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Spara som PDF</translation>
    </message>
    <message>
        <source>Export Materials…</source>
        <translation>Exportera materialförteckningen…</translation>
    </message>
    <message>
        <source>Project Record…</source>
        <translation>Projektjournal…</translation>
    </message>
    <message>
        <source>Yarn To Buy</source>
        <translation>Garn att köpa</translation>
    </message>
    <message>
        <source>Total To Buy</source>
        <translation>Totalt att köpa</translation>
    </message>
    <message>
        <source>Shopping List…</source>
        <translation>Inköpslista…</translation>
    </message>
    <message>
        <source>Take From Stash</source>
        <translation>Ta från garnlagret</translation>
    </message>
    <message>
        <source>Safety Margin:</source>
        <translation>Marginal:</translation>
    </message>
    <message>
        <source>Safety Margin</source>
        <translation>Säkerhetsmarginal</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Added to what each yarn needs before the yarn to buy is rounded up to whole put-ups</source>
        <translation>Läggs till det varje garn behöver innan garnet att köpa avrundas uppåt till hela förpackningar</translation>
    </message>
    <message>
        <source>Other Pages</source>
        <translation>Andra sidor</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Inslag</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Varp</translation>
    </message>
    <message>
        <source> Main</source>
        <translation> Huvudmeny</translation>
    </message>
    <message>
        <source>Print Specifications (Alt+P, %1)</source>
        <translation>Skriv ut vävnotan (Alt+P, %1)</translation>
    </message>
    <message>
        <source>%1 Woven:</source>
        <translation>Vävda %1:</translation>
    </message>
    <message>
        <source>Reed Width - cm:</source>
        <translation>Skedbredd – cm:</translation>
    </message>
    <message>
        <source>Weft Shots / cm:</source>
        <translation>Inslag per cm:</translation>
    </message>
    <message>
        <source>Warp Waste - cm:</source>
        <translation>Varpspill – cm:</translation>
    </message>
    <message>
        <source>Warp To Wind - %1:</source>
        <translation>Att varpa – %1:</translation>
    </message>
    <message>
        <source>Sett - Ends Per cm:</source>
        <translation>Täthet, trådar per cm:</translation>
    </message>
    <message>
        <source>Specification Sheet</source>
        <translation>Vävnota</translation>
    </message>
    <message>
        <source>Save Specifications As PDF</source>
        <translation>Spara vävnotan som PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>%1 Already Exists.<byte value="xd"/>
Do You Want To Replace It ?</source>
        <translation>%1 finns redan.<byte value="xd"/>
Vill du ersätta den?</translation>
    </message>
</context>
<context>
    <name>carvolin::NavigatorBar</name>
    <message>
        <source>First</source>
        <translation>Första</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Sista</translation>
    </message>
</context>
<context>
    <name>carvolin::Page</name>
    <message>
        <source>Check The Figure</source>
        <translation>Kontrollera talet</translation>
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
        <translation>Antal stycken:</translation>
    </message>
    <message>
        <source>Finished Length Of One Piece - Inches:</source>
        <translation>Färdig längd för ett stycke – tum:</translation>
    </message>
    <message>
        <source>Finished Length Of One Piece - Centimetres:</source>
        <translation>Färdig längd för ett stycke – centimeter:</translation>
    </message>
    <message>
        <source>Finished Width - Inches:</source>
        <translation>Färdig bredd – tum:</translation>
    </message>
    <message>
        <source>Finished Width - Centimetres:</source>
        <translation>Färdig bredd – centimeter:</translation>
    </message>
    <message>
        <source>Hem Or Fringe Allowance - Inches:</source>
        <translation>Fåll- eller fransmån – tum:</translation>
    </message>
    <message>
        <source>Hem Or Fringe Allowance - Centimetres:</source>
        <translation>Fåll- eller fransmån – centimeter:</translation>
    </message>
    <message>
        <source>Extra Length For Sampling - Inches:</source>
        <translation>Extra längd för provvävning – tum:</translation>
    </message>
    <message>
        <source>Extra Length For Sampling - Centimetres:</source>
        <translation>Extra längd för provvävning – centimeter:</translation>
    </message>
    <message>
        <source>Loom Waste - Inches:</source>
        <translation>Spill – tum:</translation>
    </message>
    <message>
        <source>Loom Waste - Centimetres:</source>
        <translation>Spill – centimeter:</translation>
    </message>
    <message>
        <source>Ends Per Inch (Sett):</source>
        <translation>Trådar per tum (varptäthet):</translation>
    </message>
    <message>
        <source>Ends Per Centimetre (Sett):</source>
        <translation>Trådar per cm (varptäthet):</translation>
    </message>
    <message>
        <source>Picks Per Inch:</source>
        <translation>Inslag per tum:</translation>
    </message>
    <message>
        <source>Picks Per Centimetre:</source>
        <translation>Inslag per cm:</translation>
    </message>
    <message>
        <source>Take-Up In Length - Percent:</source>
        <translation>Invävning i längd – procent:</translation>
    </message>
    <message>
        <source>Shrinkage In Length - Percent:</source>
        <translation>Krympning i längd – procent:</translation>
    </message>
    <message>
        <source>Draw-In In Width - Percent:</source>
        <translation>Indragning i bredd – procent:</translation>
    </message>
    <message>
        <source>Shrinkage In Width - Percent:</source>
        <translation>Krympning i bredd – procent:</translation>
    </message>
    <message>
        <source>Ends In One Warp Pattern Repeat:</source>
        <translation>Trådar i en varprapport:</translation>
    </message>
    <message>
        <source>Take-Up:</source>
        <translation>Invävning:</translation>
    </message>
    <message>
        <source>Shrinkage In Length:</source>
        <translation>Krympning i längd:</translation>
    </message>
    <message>
        <source>Draw-In:</source>
        <translation>Indragning:</translation>
    </message>
    <message>
        <source>Shrinkage In Width:</source>
        <translation>Krympning i bredd:</translation>
    </message>
    <message>
        <source>Plan From Finished Size</source>
        <translation>Planera från färdigt mått</translation>
    </message>
    <message>
        <source>The size of one finished piece; blank allowances and percentages count as 0</source>
        <translation>Måtten för ett färdigt stycke; tomma tillägg och procenttal räknas som 0</translation>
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
        <translation>Tum och yards</translation>
    </message>
    <message>
        <source>Centimetres And Metres</source>
        <translation>Centimeter och meter</translation>
    </message>
    <message>
        <source>Plan Figures</source>
        <translation>Planerade tal</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Räkna ut</translation>
    </message>
    <message>
        <source>Use These Figures</source>
        <translation>Använd de här talen</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Huvudmeny</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Huvudmeny – gör ett val för att fortsätta</translation>
    </message>
    <message>
        <source>Your Own Figures, From Finished Projects Like This Cloth</source>
        <translation>Dina egna tal, från färdiga projekt som liknar det här tyget</translation>
    </message>
    <message>
        <source>Weave:</source>
        <translation>Bindning:</translation>
    </message>
    <message>
        <source>Weave</source>
        <translation>Bindning</translation>
    </message>
    <message>
        <source>Main Warp Yarn:</source>
        <translation>Huvudvarpgarn:</translation>
    </message>
    <message>
        <source>Main Warp Yarn</source>
        <translation>Huvudvarpgarn</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Använd</translation>
    </message>
    <message>
        <source>Any Yarn</source>
        <translation>Alla garner</translation>
    </message>
    <message>
        <source>Not yet: no two finished projects like this one measured it</source>
        <translation>Inte än: inga två färdiga projekt som liknar det här har mätt det</translation>
    </message>
    <message>
        <source>Use %1</source>
        <extracomment>the name a screen reader gives the button: &quot;Use&quot; and the figure it puts in the box</extracomment>
        <translation>Använd %1</translation>
    </message>
    <message>
        <source>Using These Figures Starts A New Fabric, Which Clears The Weft And Warp Yarns Of The Design On Hand.
Do You Want To Start A New Fabric?</source>
        <translation>Om du använder de här talen börjar du på ett nytt tyg, och det tar bort inslags- och varpgarnerna i den design du har nu.
Vill du börja på ett nytt tyg?</translation>
    </message>
    <message>
        <source>Start A New Fabric?</source>
        <translation>Börja på ett nytt tyg?</translation>
    </message>
</context>
<context>
    <name>carvolin::ProjectRecordWindow</name>
    <message>
        <source>Planned</source>
        <translation>Planerad</translation>
    </message>
    <message>
        <source>Planned:</source>
        <translation>Planerad:</translation>
    </message>
    <message>
        <source>Warped</source>
        <translation>Varpad</translation>
    </message>
    <message>
        <source>Warped:</source>
        <translation>Varpad:</translation>
    </message>
    <message>
        <source>Off The Loom</source>
        <translation>Nedklippt</translation>
    </message>
    <message>
        <source>Off The Loom:</source>
        <translation>Nedklippt:</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Färdig</translation>
    </message>
    <message>
        <source>Finished:</source>
        <translation>Färdig:</translation>
    </message>
    <message>
        <source>Project Record - %1</source>
        <translation>Projektjournal – %1</translation>
    </message>
    <message>
        <source>The Cloth</source>
        <translation>Tyget</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Namn:</translation>
    </message>
    <message>
        <source>&amp;Weave:</source>
        <translation>&amp;Bindning:</translation>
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
        <translation>Uppmätt</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>a measurement box&apos;s label: its caption and a colon</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>What Really Happened</source>
        <translation>Hur det blev</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Förlust</translation>
    </message>
    <message>
        <source>Real</source>
        <translation>Verkligt</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Skillnad</translation>
    </message>
    <message>
        <source>Yarns - %1</source>
        <translation>Garner – %1</translation>
    </message>
    <message>
        <source>Yarns</source>
        <translation>Garner</translation>
    </message>
    <message>
        <source>Yarn</source>
        <translation>Garn</translation>
    </message>
    <message>
        <source>In</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Bill Asked</source>
        <translation>Beräknat</translation>
    </message>
    <message>
        <source>Set Aside</source>
        <translation>Undanlagt</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Kvar</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Använt</translation>
    </message>
    <message>
        <source>Used - Asked</source>
        <translation>Använt – beräknat</translation>
    </message>
    <message>
        <source>Type what you set aside for the cloth (the bill&apos;s figure when blank) and what was left after weaving</source>
        <translation>Skriv vad du lade undan till tyget (förteckningens tal om rutan är tom) och vad som blev kvar efter vävningen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Anteckningar</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foton</translation>
    </message>
    <message>
        <source>Double-click a photo (or press Enter) to see it full size</source>
        <translation>Dubbelklicka på ett foto (eller tryck Enter) för att se det i full storlek</translation>
    </message>
    <message>
        <source>&amp;Add Photo…</source>
        <translation>&amp;Lägg till foto…</translation>
    </message>
    <message>
        <source>Remove Photo</source>
        <translation>Ta bort foto</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Spara</translation>
    </message>
    <message>
        <source>&amp;Print Project Sheet…</source>
        <translation>Skriv &amp;ut projektbladet…</translation>
    </message>
    <message>
        <source>Save Sheet As P&amp;DF…</source>
        <translation>Spara bladet som P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Varp</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Inslag</translation>
    </message>
    <message>
        <source>Please Give The Project A Name</source>
        <translation>Ge projektet ett namn</translation>
    </message>
    <message>
        <source>The Date %1 Must Be Written Like 2027-01-31 - &quot;%2&quot; Was Not Stored</source>
        <translation>Datumet %1 måste skrivas som 2027-01-31 – ”%2” sparades inte</translation>
    </message>
    <message>
        <source>The Project Record Could Not Be Saved In The Yarn Bank (%1) - Your Figures Are Still In The Window</source>
        <translation>Projektjournalen kunde inte sparas i garnbanken (%1) – dina tal finns kvar i fönstret</translation>
    </message>
    <message>
        <source>The Photos Of This Project Cannot Be Read (%1)</source>
        <translation>Det här projektets foton kan inte läsas (%1)</translation>
    </message>
    <message>
        <source>Photo %1</source>
        <translation>Foto %1</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 bildpunkter</translation>
    </message>
    <message>
        <source>Add A Photo Of The Cloth</source>
        <translation>Lägg till ett foto av tyget</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png)</source>
        <translation>Foton (*.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
    <message>
        <source>The File %1 Cannot Be Read (%2), So No Photo Was Added</source>
        <translation>Filen %1 kan inte läsas (%2), så inget foto lades till</translation>
    </message>
    <message>
        <source>The Photo Could Not Be Kept In The Yarn Bank (%1)</source>
        <translation>Fotot kunde inte sparas i garnbanken (%1)</translation>
    </message>
    <message>
        <source>Remove Photo %1 From This Project?</source>
        <translation>Ta bort foto %1 från det här projektet?</translation>
    </message>
    <message>
        <source>The Photo Could Not Be Removed (%1)</source>
        <translation>Fotot kunde inte tas bort (%1)</translation>
    </message>
    <message>
        <source>%1 - Photo %2</source>
        <translation>%1 – foto %2</translation>
    </message>
    <message>
        <source>Project Sheet</source>
        <translation>Projektblad</translation>
    </message>
    <message>
        <source>Save Project Sheet As PDF</source>
        <translation>Spara projektbladet som PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>Please Save The Design First: Its Project Record Is Kept With The Design&apos;s File</source>
        <translation>Spara designen först: dess projektjournal sparas tillsammans med designens fil</translation>
    </message>
    <message>
        <source>Project Records Are Kept In The Yarn Bank, Which Is Not Open - Please Choose Yarn Bank Location In The File Menu</source>
        <translation>Projektjournalerna sparas i garnbanken, som inte är öppen – välj Garnbankens plats i Arkiv-menyn</translation>
    </message>
    <message>
        <source>The Project Records Cannot Be Read From The Yarn Bank (%1)</source>
        <translation>Projektjournalerna kan inte läsas från garnbanken (%1)</translation>
    </message>
</context>
<context>
    <name>carvolin::ProjectsWindow</name>
    <message>
        <source>Projects</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Sök:</translation>
    </message>
    <message>
        <source>Words of a name, a stage, a weave, a yarn or the notes</source>
        <translation>Ord ur ett namn, ett skede, en bindning, ett garn eller anteckningarna</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Skede</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Planerad</translation>
    </message>
    <message>
        <source>Warped</source>
        <translation>Varpad</translation>
    </message>
    <message>
        <source>Off The Loom</source>
        <translation>Nedklippt</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Färdig</translation>
    </message>
    <message>
        <source>Main Yarns</source>
        <translation>Huvudgarner</translation>
    </message>
    <message>
        <source>&amp;Open Record</source>
        <translation>&amp;Öppna journal</translation>
    </message>
    <message>
        <source>Open &amp;Design</source>
        <translation>Öppna &amp;design</translation>
    </message>
    <message>
        <source>D&amp;elete…</source>
        <translation>Ta &amp;bort…</translation>
    </message>
    <message>
        <source>&amp;Undo Delete</source>
        <translation>&amp;Ångra borttagning</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>The Project Records Cannot Be Read From The Yarn Bank (%1)</source>
        <translation>Projektjournalerna kan inte läsas från garnbanken (%1)</translation>
    </message>
    <message>
        <source>The first photo of %1</source>
        <translation>Första fotot av %1</translation>
    </message>
    <message>
        <source>The Design Of %1 Can No Longer Be Found:
%2
Use Read File To Look For It Elsewhere.</source>
        <translation>Designen för %1 finns inte längre:
%2
Använd Öppna fil för att leta efter den på ett annat ställe.</translation>
    </message>
    <message>
        <source>Delete The Project Record %1 With Its Measurements, Notes And Photos?
Undo Delete Puts It Back Until This Window Is Closed.</source>
        <translation>Ta bort projektjournalen %1 med dess mått, anteckningar och foton?
Ångra borttagning lägger tillbaka den tills fönstret stängs.</translation>
    </message>
    <message>
        <source>Delete Project?</source>
        <translation>Ta bort projektet?</translation>
    </message>
    <message>
        <source>The Project Could Not Be Deleted (%1)</source>
        <translation>Projektet kunde inte tas bort (%1)</translation>
    </message>
    <message>
        <source>The Project Could Not Be Put Back (%1)</source>
        <translation>Projektet kunde inte läggas tillbaka (%1)</translation>
    </message>
    <message>
        <source>Project Records Are Kept In The Yarn Bank, Which Is Not Open - Please Choose Yarn Bank Location In The File Menu</source>
        <translation>Projektjournalerna sparas i garnbanken, som inte är öppen – välj Garnbankens plats i Arkiv-menyn</translation>
    </message>
    <message>
        <source>Pro&amp;ject Record…</source>
        <translation>Pro&amp;jektjournal…</translation>
    </message>
    <message>
        <source>Pr&amp;ojects…</source>
        <translation>Pr&amp;ojekt…</translation>
    </message>
</context>
<context>
    <name>carvolin::RecordNavigator</name>
    <message>
        <source>No yarn database has been chosen.</source>
        <translation>Ingen garndatabas har valts.</translation>
    </message>
    <message>
        <source>Yarn Description</source>
        <translation>Garnbeskrivning</translation>
    </message>
    <message>
        <source>Yield</source>
        <translation>Löplängd</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kostnad</translation>
    </message>
    <message>
        <source>Fiber Contents</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Leverantör</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Anteckningar</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>SupplierName</source>
        <translation>Leverantörsnamn</translation>
    </message>
    <message>
        <source>ContactName</source>
        <translation>Kontaktperson</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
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
        <translation>E-postadress</translation>
    </message>
    <message>
        <source>Web URL  www</source>
        <translation>Webbadress  www</translation>
    </message>
    <message>
        <source>The yarn database is not open, so no yarn can be added.</source>
        <translation>Garndatabasen är inte öppen, så inget garn kan läggas till.</translation>
    </message>
    <message>
        <source>The yarn database is not open, so no supplier can be added.</source>
        <translation>Garndatabasen är inte öppen, så ingen leverantör kan läggas till.</translation>
    </message>
    <message>
        <source>The %1 is too long: at most %2 characters fit, and it has %3.</source>
        <translation>%1 är för lång: högst %2 tecken får plats, och den har %3.</translation>
    </message>
    <message>
        <source>The yield (yards per pound) must be a number, such as 3360; &quot;%1&quot; is not a number.</source>
        <translation>Löplängden (yards per pund) måste vara ett tal, till exempel 3360; ”%1” är inte ett tal.</translation>
    </message>
    <message>
        <source>The yield (yards per pound) %1 is too big; it can be at most %2.</source>
        <translation>Löplängden (yards per pund) %1 är för stor; den kan vara högst %2.</translation>
    </message>
    <message>
        <source>The cost per pound %1 is too big to keep.</source>
        <translation>Priset per pund %1 är för stort för att sparas.</translation>
    </message>
    <message>
        <source>The cost per pound must be an amount of money, such as 18.50; &quot;%1&quot; is not a number.</source>
        <translation>Priset per pund måste vara ett belopp, till exempel 18,50; ”%1” är inte ett tal.</translation>
    </message>
    <message>
        <source>The Yield - Yards/Pound Box Is Empty.
Every Figure Of A Yarn Needs Its Yield: Type The Yards Per Pound (Such As 3360), Or Double-Click The Box To Work It Out With The Converter, Then Save Again.</source>
        <translation>Rutan Löplängd – yards/pund är tom.
Varje tal för ett garn behöver dess löplängd: skriv yards per pund (till exempel 3360), eller dubbelklicka på rutan för att räkna ut den med omräkningen, och spara sedan igen.</translation>
    </message>
    <message>
        <source>The yarn bank is full: yarn numbers cannot go past %1, so the yarn has not been saved.</source>
        <translation>Garnbanken är full: garnernas nummer kan inte gå över %1, så garnet har inte sparats.</translation>
    </message>
    <message>
        <source>Press Save/Update Again To Store Yours Over Theirs, Or Cancel To Keep Theirs.</source>
        <translation>Tryck på Spara/uppdatera igen för att spara dina uppgifter över deras, eller Avbryt för att behålla deras.</translation>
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
        <translation>Någon annan har ändrat det här garnet sedan du läste det, så ingenting togs bort.

Deras uppgifter nu:
%1

Det du skrev finns kvar på skärmen. %2</translation>
    </message>
    <message>
        <source>Someone Else Changed This Yarn Since You Read It, So Nothing Was Saved.

Their Values Now:
%1

What You Typed Is Still On Screen. %2</source>
        <translation>Någon annan har ändrat det här garnet sedan du läste det, så ingenting sparades.

Deras uppgifter nu:
%1

Det du skrev finns kvar på skärmen. %2</translation>
    </message>
    <message>
        <source>Someone Else Changed This Supplier Since You Read It, So Nothing Was Deleted.

Their Values Now:
%1

What You Typed Is Still On Screen. %2</source>
        <translation>Någon annan har ändrat den här leverantören sedan du läste den, så ingenting togs bort.

Deras uppgifter nu:
%1

Det du skrev finns kvar på skärmen. %2</translation>
    </message>
    <message>
        <source>Someone Else Changed This Supplier Since You Read It, So Nothing Was Saved.

Their Values Now:
%1

What You Typed Is Still On Screen. %2</source>
        <translation>Någon annan har ändrat den här leverantören sedan du läste den, så ingenting sparades.

Deras uppgifter nu:
%1

Det du skrev finns kvar på skärmen. %2</translation>
    </message>
    <message>
        <source>Someone Else Deleted This Yarn From The Yarn Bank, So Nothing Was Saved.

What You Typed Is Still On Screen: Press Save/Update To Store It As A New Yarn, Or Cancel To Let It Go.</source>
        <translation>Någon annan har tagit bort det här garnet från garnbanken, så ingenting sparades.

Det du skrev finns kvar på skärmen: tryck på Spara/uppdatera för att spara det som ett nytt garn, eller Avbryt för att släppa det.</translation>
    </message>
    <message>
        <source>Someone Else Deleted This Supplier From The Yarn Bank, So Nothing Was Saved.

What You Typed Is Still On Screen: Press Save/Update To Store It As A New Supplier, Or Cancel To Let It Go.</source>
        <translation>Någon annan har tagit bort den här leverantören från garnbanken, så ingenting sparades.

Det du skrev finns kvar på skärmen: tryck på Spara/uppdatera för att spara det som en ny leverantör, eller Avbryt för att släppa det.</translation>
    </message>
    <message>
        <source>The Yarn Was Not Saved</source>
        <translation>Garnet sparades inte</translation>
    </message>
    <message>
        <source>The Supplier Was Not Saved</source>
        <translation>Leverantören sparades inte</translation>
    </message>
    <message>
        <source>The Yarn Could Not Be Saved.</source>
        <translation>Garnet kunde inte sparas.</translation>
    </message>
    <message>
        <source>The Supplier Could Not Be Saved.</source>
        <translation>Leverantören kunde inte sparas.</translation>
    </message>
    <message>
        <source>The yarn database is not open, so the yarn cannot be saved.</source>
        <translation>Garndatabasen är inte öppen, så garnet kan inte sparas.</translation>
    </message>
    <message>
        <source>The yarn database is not open, so the supplier cannot be saved.</source>
        <translation>Garndatabasen är inte öppen, så leverantören kan inte sparas.</translation>
    </message>
    <message>
        <source>The Yarn Was Not Deleted</source>
        <translation>Garnet togs inte bort</translation>
    </message>
    <message>
        <source>The Supplier Was Not Deleted</source>
        <translation>Leverantören togs inte bort</translation>
    </message>
    <message>
        <source>The Yarn Could Not Be Deleted.</source>
        <translation>Garnet kunde inte tas bort.</translation>
    </message>
    <message>
        <source>The Supplier Could Not Be Deleted.</source>
        <translation>Leverantören kunde inte tas bort.</translation>
    </message>
    <message>
        <source>Someone Else Had Already Deleted This Yarn From The Yarn Bank.</source>
        <translation>Någon annan hade redan tagit bort det här garnet från garnbanken.</translation>
    </message>
    <message>
        <source>Someone Else Had Already Deleted This Supplier From The Yarn Bank.</source>
        <translation>Någon annan hade redan tagit bort den här leverantören från garnbanken.</translation>
    </message>
    <message>
        <source>Press Delete Again To Delete It As It Is Now.</source>
        <translation>Tryck på Ta bort igen för att ta bort det som det är nu.</translation>
    </message>
</context>
<context>
    <name>carvolin::RecordPage</name>
    <message>
        <source>Add New</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Save/UpDate</source>
        <translation>Spara/uppdatera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Huvudmeny</translation>
    </message>
    <message>
        <source>Add New Yarn</source>
        <translation>Lägg till nytt garn</translation>
    </message>
    <message>
        <source>Save/Update</source>
        <translation>Spara/uppdatera</translation>
    </message>
    <message>
        <source>Edit Yarn</source>
        <translation>Redigera garn</translation>
    </message>
</context>
<context>
    <name>carvolin::StashWindow</name>
    <message>
        <source>&amp;Print…</source>
        <translation>Skriv &amp;ut…</translation>
    </message>
    <message>
        <source>Save As P&amp;DF…</source>
        <translation>Spara som P&amp;DF…</translation>
    </message>
    <message>
        <source>E&amp;xport CSV…</source>
        <translation>E&amp;xportera CSV…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>Save %1 As PDF</source>
        <translation>Spara %1 som PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>Exportera %1</translation>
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
        <translation>Spara ändringarna i den här leverantören?
%1</translation>
    </message>
    <message>
        <source>Delete This Supplier?
%1</source>
        <translation>Ta bort den här leverantören?
%1</translation>
    </message>
    <message>
        <source>Supplier Information</source>
        <translation>Leverantörsinformation</translation>
    </message>
    <message>
        <source>Suppliers</source>
        <translation>Leverantörer</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Leverantör</translation>
    </message>
    <message>
        <source>Supplier:</source>
        <translation>Leverantör:</translation>
    </message>
    <message>
        <source>Contact:</source>
        <translation>Kontaktperson:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adress:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>of an address: the state or province</extracomment>
        <translation>Delstat/provins:</translation>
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
        <translation>E-post:</translation>
    </message>
    <message>
        <source>Web Site http://www.</source>
        <translation>Webbplats http://www.</translation>
    </message>
    <message>
        <source>Supplier number</source>
        <translation>Leverantörsnummer</translation>
    </message>
    <message>
        <source>New Supplier</source>
        <translation>Ny leverantör</translation>
    </message>
    <message>
        <source>Supplier %1 of %2</source>
        <translation>Leverantör %1 av %2</translation>
    </message>
    <message>
        <source>No Supplier Shown</source>
        <translation>Ingen leverantör visas</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Huvudmeny – gör ett val för att fortsätta</translation>
    </message>
</context>
<context>
    <name>carvolin::WarpPage</name>
    <message>
        <source>Warp Form - Make Selection To Proceed</source>
        <translation>Varp – gör ett val för att fortsätta</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Varp</translation>
    </message>
    <message>
        <source>Warp yarns</source>
        <translation>Varpgarner</translation>
    </message>
    <message>
        <source>YID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Warp Pattern Repeat:</source>
        <translation>Varprapport:</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>Balans:</translation>
    </message>
    <message>
        <source>Warp Ends:</source>
        <translation>Varptrådar:</translation>
    </message>
    <message>
        <source>Select Yarn</source>
        <translation>Välj garn</translation>
    </message>
    <message>
        <source> Number Of      Warp Ends</source>
        <translation> Antal      varptrådar</translation>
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
        <translation>Extra varptrådar</translation>
    </message>
    <message>
        <source>Add Yarn</source>
        <translation>Lägg till garn</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Inslag</translation>
    </message>
    <message>
        <source> Main</source>
        <translation> Huvudmeny</translation>
    </message>
    <message>
        <source>Save Fabric Construction</source>
        <translation>Spara tygets uppbyggnad</translation>
    </message>
    <message>
        <source> List Of Materials</source>
        <translation> Materialförteckning</translation>
    </message>
    <message>
        <source>Fabric Preview</source>
        <translation>Förhandsvisning av tyget</translation>
    </message>
    <message>
        <source>Warp To Wind - Yards:</source>
        <translation>Att varpa – yards:</translation>
    </message>
    <message>
        <source>Total Ends:</source>
        <translation>Antal trådar:</translation>
    </message>
    <message>
        <source>Sett - Ends Per Inch:</source>
        <translation>Täthet, trådar per tum:</translation>
    </message>
    <message>
        <source>Enter Weft Information</source>
        <translation>Ange inslaget</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Huvudmeny – gör ett val för att fortsätta</translation>
    </message>
    <message>
        <source>Warp To Wind - %1:</source>
        <translation>Att varpa – %1:</translation>
    </message>
    <message>
        <source>Sett - Ends Per cm:</source>
        <translation>Täthet, trådar per cm:</translation>
    </message>
</context>
<context>
    <name>carvolin::WeftPage</name>
    <message>
        <source>Enter Weft Information</source>
        <translation>Ange inslaget</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Inslag</translation>
    </message>
    <message>
        <source>Weft yarns</source>
        <translation>Inslagsgarner</translation>
    </message>
    <message>
        <source>Reed Width:</source>
        <translation>Skedbredd:</translation>
    </message>
    <message>
        <source>Weft Repeat:</source>
        <translation>Inslagsrapport:</translation>
    </message>
    <message>
        <source>Shots/inch:</source>
        <translation>Inslag/tum:</translation>
    </message>
    <message>
        <source>Change Reed Width</source>
        <translation>Ändra skedbredd</translation>
    </message>
    <message>
        <source>Change Weft Repeat</source>
        <translation>Ändra inslagsrapport</translation>
    </message>
    <message>
        <source>Change Weft Shots/Inch</source>
        <translation>Ändra inslag/tum</translation>
    </message>
    <message>
        <source>Select Yarn</source>
        <translation>Välj garn</translation>
    </message>
    <message>
        <source> Shots/Repeat</source>
        <translation> Inslag/rapport</translation>
    </message>
    <message>
        <source>Add Yarn</source>
        <translation>Lägg till garn</translation>
    </message>
    <message>
        <source> List Of Materials</source>
        <translation> Materialförteckning</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Varp</translation>
    </message>
    <message>
        <source> Main</source>
        <translation> Huvudmeny</translation>
    </message>
    <message>
        <source>Fabric Preview</source>
        <translation>Förhandsvisning av tyget</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Huvudmeny – gör ett val för att fortsätta</translation>
    </message>
    <message>
        <source>Bill Of Material Form - Make Selection To Proceed</source>
        <translation>Materialförteckning – gör ett val för att fortsätta</translation>
    </message>
    <message>
        <source>Reed Width - cm:</source>
        <translation>Skedbredd – cm:</translation>
    </message>
    <message>
        <source>Shots/cm:</source>
        <translation>Inslag/cm:</translation>
    </message>
    <message>
        <source>Change Weft Shots/cm</source>
        <translation>Ändra inslag/cm</translation>
    </message>
    <message>
        <source>Warp Form - Make Selection To Proceed</source>
        <translation>Varp – gör ett val för att fortsätta</translation>
    </message>
</context>
<context>
    <name>carvolin::YarnBankLocationDialog</name>
    <message>
        <source>Yarn Bank Location</source>
        <translation>Garnbankens plats</translation>
    </message>
    <message>
        <source>Where do the yarns and suppliers live?</source>
        <translation>Var finns garnerna och leverantörerna?</translation>
    </message>
    <message>
        <source>This &amp;computer</source>
        <translation>Den här &amp;datorn</translation>
    </message>
    <message>
        <source>A &amp;shared server</source>
        <translation>En delad &amp;server</translation>
    </message>
    <message>
        <source>Shared server</source>
        <translation>Delad server</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Värd:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>Data&amp;bas:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Användarnamn:</translation>
    </message>
    <message>
        <source>&amp;TLS:</source>
        <extracomment>the encryption of the connection to the server</extracomment>
        <translation>&amp;TLS:</translation>
    </message>
    <message>
        <source>The password comes from ~/.pgpass, or is asked for once.</source>
        <translation>Lösenordet hämtas från ~/.pgpass, eller så frågar programmet efter det en gång.</translation>
    </message>
    <message>
        <source>Test Co&amp;nnection</source>
        <translation>Testa a&amp;nslutningen</translation>
    </message>
    <message>
        <source>Copy This Computer&apos;s Yarn Bank To The Server</source>
        <translation>Kopiera den här datorns garnbank till servern</translation>
    </message>
    <message>
        <source>&amp;Use This Yarn Bank</source>
        <translation>Använd den här &amp;garnbanken</translation>
    </message>
    <message>
        <source>Please Fill In The Host Box With The Shared Server&apos;s Host.</source>
        <translation>Fyll i rutan Värd med den delade serverns värd.</translation>
    </message>
    <message>
        <source>Please Fill In The Database Box With The Shared Server&apos;s Database.</source>
        <translation>Fyll i rutan Databas med den delade serverns databas.</translation>
    </message>
    <message>
        <source>Please Fill In The User Name Box With The Shared Server&apos;s User Name.</source>
        <translation>Fyll i rutan Användarnamn med ditt användarnamn på den delade servern.</translation>
    </message>
    <message>
        <source>The Host, Database Or User Name Holds A Character A Server Address Cannot Carry; Please Check Them.</source>
        <translation>Värd, databas eller användarnamn innehåller ett tecken som en serveradress inte kan bära; kontrollera dem.</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Testa anslutningen</translation>
    </message>
    <message>
        <source>The Server Answered. The Database %1 Is Empty: The Yarn Bank&apos;s Tables Will Be Made When You Use It, And This Computer&apos;s Yarns Can Then Be Copied Into It.</source>
        <translation>Servern svarade. Databasen %1 är tom: garnbankens tabeller skapas när du använder den, och sedan kan den här datorns garner kopieras in i den.</translation>
    </message>
    <message>
        <source>The Server Answered. The Database %1 Holds A Yarn Bank Of %2 Yarns.</source>
        <translation>Servern svarade. Databasen %1 innehåller en garnbank med %2 garner.</translation>
    </message>
    <message>
        <source>The Server Answered. The Database %1 Holds A Yarn Bank.</source>
        <translation>Servern svarade. Databasen %1 innehåller en garnbank.</translation>
    </message>
    <message>
        <source>Copy Every Yarn And Supplier Of This Computer&apos;s Yarn Bank
%1
To The Database %2 On %3?</source>
        <translation>Kopiera alla garner och leverantörer i den här datorns garnbank
%1
till databasen %2 på %3?</translation>
    </message>
    <message>
        <source>Copy Yarn Bank</source>
        <translation>Kopiera garnbanken</translation>
    </message>
    <message>
        <source>The Project Records Could Not Be Copied (%1); They Are Still In This Computer&apos;s Yarn Bank.</source>
        <translation>Projektjournalerna kunde inte kopieras (%1); de finns kvar i den här datorns garnbank.</translation>
    </message>
    <message>
        <source>%1 Project Records Were Copied With Their Photos.</source>
        <translation>%1 projektjournaler kopierades med sina foton.</translation>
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
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Fiber Contents</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>column heading: the yarn&apos;s count, such as 8/2</extracomment>
        <translation>Garnnummer</translation>
    </message>
    <message>
        <source>Yield - Yards/Pound</source>
        <translation>Löplängd – yards/pund</translation>
    </message>
    <message>
        <source>Cost Per Pound</source>
        <translation>Pris per pund</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Leverantör</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Anteckningar</translation>
    </message>
    <message>
        <source>Press Enter To Store Yours Over Theirs, Or Esc To Keep Theirs.</source>
        <translation>Tryck Enter för att spara dina uppgifter över deras, eller Esc för att behålla deras.</translation>
    </message>
    <message>
        <source>Someone Else Deleted This Yarn From The Yarn Bank, So Nothing Was Saved.</source>
        <translation>Någon annan har tagit bort det här garnet från garnbanken, så ingenting sparades.</translation>
    </message>
    <message>
        <source>This Yarn Could Not Be Found In The Yarn Bank Table.</source>
        <translation>Det här garnet finns inte i garnbankens tabell.</translation>
    </message>
</context>
<context>
    <name>carvolin::YarnBankPage</name>
    <message>
        <source>Save Changes To This Yarn?
%1</source>
        <translation>Spara ändringarna i det här garnet?
%1</translation>
    </message>
    <message>
        <source>Delete This Yarn?
%1</source>
        <translation>Ta bort det här garnet?
%1</translation>
    </message>
    <message>
        <source>Yarn Information</source>
        <translation>Garninformation</translation>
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
        <translation>Beskrivning:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Färg:</translation>
    </message>
    <message>
        <source>Colour swatch</source>
        <translation>Färgprov</translation>
    </message>
    <message>
        <source>Fiber Contents:</source>
        <translation>Material:</translation>
    </message>
    <message>
        <source>Yield - Yards/Pound:</source>
        <translation>Löplängd – yards/pund:</translation>
    </message>
    <message>
        <source>Cost Per Pound:</source>
        <translation>Pris per pund:</translation>
    </message>
    <message>
        <source>Supplier:</source>
        <translation>Leverantör:</translation>
    </message>
    <message>
        <source>Select Supplier:</source>
        <translation>Välj leverantör:</translation>
    </message>
    <message>
        <source>Put-Up:</source>
        <translation>Förpackning:</translation>
    </message>
    <message>
        <source>like 250 g cone</source>
        <extracomment>&quot;250 g cone&quot; is typed as shown: the box takes the words cone, skein and tube</extracomment>
        <translation>som 250 g cone</translation>
    </message>
    <message>
        <source>How the yarn is sold: the weight of one cone, skein or tube with its unit, like 250 g cone, 1 lb skein or 8 oz tube</source>
        <extracomment>the examples 250 g cone, 1 lb skein and 8 oz tube are typed as shown: the box takes these words</extracomment>
        <translation>Hur garnet säljs: vikten av en kon, härva eller rulle med enhet, som 250 g cone, 1 lb skein eller 8 oz tube</translation>
    </message>
    <message>
        <source>Yarn Number:</source>
        <translation>Garnets nummer:</translation>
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
        <translation>Inget garn visas</translation>
    </message>
    <message>
        <source>Yarn Bank Table</source>
        <translation>Garnbankens tabell</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Huvudmeny – gör ett val för att fortsätta</translation>
    </message>
    <message>
        <source>Damaged File - Read Only: The Yarns That Could Be Read</source>
        <translation>Skadad fil – skrivskyddad: de garner som gick att läsa</translation>
    </message>
    <message>
        <source>Yield - Metres/Kilogram:</source>
        <translation>Löplängd – meter/kilo:</translation>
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
        <translation>Garndatabasen är inte öppen, så inget garn kan läggas till.</translation>
    </message>
    <message>
        <source>Check The Figure</source>
        <translation>Kontrollera talet</translation>
    </message>
    <message>
        <source>The Yarn Was Saved But Its Colour Swatch Could Not Be Stored (%1) - Please Choose The Colour Again And Save</source>
        <translation>Garnet sparades, men dess färgprov kunde inte sparas (%1) – välj färgen igen och spara</translation>
    </message>
    <message>
        <source>No swatch chosen; %1 is guessed from the colour&apos;s name</source>
        <translation>Inget färgprov valt; %1 är gissat från färgens namn</translation>
    </message>
    <message>
        <source>Swatch %1</source>
        <translation>Färgprov %1</translation>
    </message>
    <message>
        <source>%1. Click, or press Enter or Space, to choose the yarn&apos;s colour (Alt+O).</source>
        <extracomment>%1 is what the swatch shows, a whole phrase such as &quot;Swatch #1f3a93&quot;</extracomment>
        <translation>%1. Klicka, eller tryck Enter eller blanksteg, för att välja garnets färg (Alt+O).</translation>
    </message>
    <message>
        <source>Counted %1</source>
        <translation>Räknat %1</translation>
    </message>
    <message>
        <source>The Put-Up Could Not Be Stored (%1) - Please Type It Again</source>
        <translation>Förpackningen kunde inte sparas (%1) – skriv den igen</translation>
    </message>
    <message>
        <source>Please Add Or Choose A Yarn Before Choosing Its Colour</source>
        <translation>Lägg till eller välj ett garn innan du väljer dess färg</translation>
    </message>
    <message>
        <source>Yarn Colour</source>
        <translation>Garnets färg</translation>
    </message>
    <message>
        <source>This yarn is no longer in the yarn bank.</source>
        <translation>Det här garnet finns inte längre i garnbanken.</translation>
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
        <translation>&amp;Sök:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Words of the yarn, such as navy cotton 5/2</source>
        <translation>Ord ur garnet, till exempel marinblå bomull 5/2</translation>
    </message>
    <message>
        <source>Yarns</source>
        <translation>Garner</translation>
    </message>
    <message>
        <source>Check The Figure</source>
        <translation>Kontrollera talet</translation>
    </message>
    <message>
        <source>%1 yarns</source>
        <translation>%1 garner</translation>
    </message>
    <message>
        <source>%1 yarns so far</source>
        <translation>%1 garner hittills</translation>
    </message>
    <message>
        <source>%1 of %2 yarns found</source>
        <translation>%1 av %2 garner hittade</translation>
    </message>
    <message>
        <source>%1 of %2 yarns found so far</source>
        <translation>%1 av %2 garner hittade hittills</translation>
    </message>
    <message>
        <source>&amp;Sort By %1</source>
        <extracomment>%1 is a column heading of the yarn bank table</extracomment>
        <translation>&amp;Sortera efter %1</translation>
    </message>
    <message>
        <source>Sort By %1, &amp;Reversed</source>
        <extracomment>%1 is a column heading of the yarn bank table</extracomment>
        <translation>Sortera efter %1, &amp;omvänt</translation>
    </message>
    <message>
        <source>Save Changes To This Yarn?
%1</source>
        <translation>Spara ändringarna i det här garnet?
%1</translation>
    </message>
</context>
<context>
    <name>carvolin::YarnListPage</name>
    <message>
        <source>Other Pages</source>
        <translation>Andra sidor</translation>
    </message>
</context>
<context>
    <name>carvolin::YarnUnitsProxy</name>
    <message>
        <source>The yield (metres per kilogram) must be a number, such as 6773; &quot;%1&quot; is not a number.</source>
        <translation>Löplängden (meter per kilo) måste vara ett tal, till exempel 6773; ”%1” är inte ett tal.</translation>
    </message>
    <message>
        <source>The yield (metres per kilogram) %1 is too big; it can be at most %2.</source>
        <translation>Löplängden (meter per kilo) %1 är för stor; den kan vara högst %2.</translation>
    </message>
    <message>
        <source>The cost per kilogram %1 is too big to keep.</source>
        <translation>Priset per kilo %1 är för stort för att sparas.</translation>
    </message>
    <message>
        <source>The cost per kilogram must be an amount of money, such as 18.50; &quot;%1&quot; is not a number.</source>
        <translation>Priset per kilo måste vara ett belopp, till exempel 18,50; ”%1” är inte ett tal.</translation>
    </message>
    <message>
        <source>The Yield - Metres/Kilogram Box Is Empty.
Every Figure Of A Yarn Needs Its Yield: Type The Metres Per Kilogram (Such As 6773), Or Double-Click The Box To Work It Out With The Converter, Then Save Again.</source>
        <translation>Rutan Löplängd – meter/kilo är tom.
Varje tal för ett garn behöver dess löplängd: skriv meter per kilo (till exempel 6773), eller dubbelklicka på rutan för att räkna ut den med omräkningen, och spara sedan igen.</translation>
    </message>
    <message>
        <source>Yield - Metres/Kilogram</source>
        <translation>Löplängd – meter/kilo</translation>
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
        <translation>Använd den delade garnbanken på en server, som postgresql://user@host:5432/database.</translation>
    </message>
    <message>
        <source>address</source>
        <extracomment>the value the --yarn-bank option takes, in the command-line help</extracomment>
        <translation>adress</translation>
    </message>
</context>
</TS>

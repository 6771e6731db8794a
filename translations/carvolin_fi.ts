<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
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
Lankojen painon ja hinnan suunnittelu käsinkutojille.

Carvolin on vapaa ohjelma: voit levittää ja muokata sitä GNU General Public Licensen version 3 tai (valintasi mukaan) minkä tahansa myöhemmän version ehtojen mukaisesti (GPL-3.0-or-later). Ohjelmalla ei ole takuuta. Koko lisenssi on ohjelman mukana tulevassa LICENSE-tiedostossa ja osoitteessa https://www.gnu.org/licenses/gpl-3.0.html.

Tehty käyttäen:
Qt %2, GNU LGPL versio 3 (LGPL-3.0-only)
SQLite Qt:n SQL-ajurin kautta, public domain
libcsv %3, GNU LGPL versio 2.1 tai myöhempi (LGPL-2.1-or-later)</translation>
    </message>
</context>
<context>
    <name>ClothPicture</name>
    <message>
        <source>(guessed from its name)</source>
        <translation>(arvattu nimestä)</translation>
    </message>
    <message>
        <source>(the draft&apos;s own colour)</source>
        <translation>(kudontakaavion oma väri)</translation>
    </message>
    <message>
        <source>(no colour known)</source>
        <translation>(väri ei tiedossa)</translation>
    </message>
    <message>
        <source>There Are No Warp Or Weft Yarns Yet - Add Yarns On The Weft And Warp Pages To See The Cloth</source>
        <translation>Loimi- tai kudelankoja ei ole vielä - lisää lankoja kude- ja loimisivuilla, niin näet kankaan</translation>
    </message>
    <message>
        <source>There Are No Warp Yarns Yet - Add Yarns On The Warp Page To See The Cloth</source>
        <translation>Loimilankoja ei ole vielä - lisää lankoja loimisivulla, niin näet kankaan</translation>
    </message>
    <message>
        <source>There Are No Weft Yarns Yet - Add Yarns On The Weft Page To See The Cloth</source>
        <translation>Kudelankoja ei ole vielä - lisää lankoja kudesivulla, niin näet kankaan</translation>
    </message>
</context>
<context>
    <name>ClothThreads</name>
    <message>
        <source>Plain Weave</source>
        <translation>Palttina</translation>
    </message>
    <message>
        <source>2/2 Twill</source>
        <translation>2/2-toimikas</translation>
    </message>
    <message>
        <source>3/1 Twill</source>
        <translation>3/1-toimikas</translation>
    </message>
    <message>
        <source>2/2 Basket</source>
        <translation>2/2-panama</translation>
    </message>
    <message>
        <source>%1-Shaft Draft %2</source>
        <extracomment>the name of an untitled draft: %1 its number of shafts, %2 a code that tells drafts apart</extracomment>
        <translation>%1-varsinen kudontakaavio %2</translation>
    </message>
</context>
<context>
    <name>Construction</name>
    <message>
        <source>Please Enter Warp Pattern Repeat</source>
        <translation>Anna loimiraportti</translation>
    </message>
    <message>
        <source>Please Enter Length Of Warp</source>
        <translation>Anna loimen pituus</translation>
    </message>
    <message>
        <source>Please Enter Warp Waste</source>
        <translation>Anna loimihukka</translation>
    </message>
    <message>
        <source>Please Enter Width of Yarn In Reed</source>
        <translation>Anna loimen leveys pirrassa</translation>
    </message>
    <message>
        <source>Please Enter Weft Yarns / %1</source>
        <translation>Anna kuteiden määrä / %1</translation>
    </message>
    <message>
        <source>Please Enter Pattern Repeat Of Weft</source>
        <translation>Anna kuderaportti</translation>
    </message>
    <message>
        <source>Please Enter A Number Of Repeats Of Warp Pattern From -32768 To 32767</source>
        <translation>Anna loimiraporttien määrä väliltä -32768 - 32767</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Length Of Warp</source>
        <translation>Anna pienempi loimen pituus</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Warp Waste</source>
        <translation>Anna pienempi loimihukka</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Width of Yarn In Reed</source>
        <translation>Anna pienempi loimen leveys pirrassa</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Number Of Weft Yarns / %1</source>
        <translation>Anna pienempi kuteiden määrä / %1</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Pattern Repeat Of Weft</source>
        <translation>Anna pienempi kuderaportti</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Warp Pattern Repeat</source>
        <translation>Anna pienempi loimiraportti</translation>
    </message>
    <message>
        <source>Please Enter A Length Of Warp Other Than 0</source>
        <translation>Anna loimen pituus, joka ei ole 0</translation>
    </message>
    <message>
        <source>Please Enter A Pattern Repeat Of Weft Other Than 0</source>
        <translation>Anna kuderaportti, joka ei ole 0</translation>
    </message>
    <message>
        <source>Ends Per %1</source>
        <translation>Loimitiheys (loimilankaa / %1)</translation>
    </message>
    <message>
        <source>Picks Per %1</source>
        <translation>Kudetiheys (kudetta / %1)</translation>
    </message>
    <message>
        <source>%1 In The Reed</source>
        <translation>Leveys pirrassa (%1)</translation>
    </message>
    <message>
        <source>%1 Of Warp</source>
        <translation>Loimen pituus (%1)</translation>
    </message>
    <message>
        <source>%1 %2: Is That Right?</source>
        <extracomment>%1 a figure, %2 what it measures (&quot;Picks Per Inch&quot;)</extracomment>
        <translation>%2: %1 - onko tämä oikein?</translation>
    </message>
</context>
<context>
    <name>CsvFormat</name>
    <message>
        <source>The CSV reader could not start.</source>
        <translation>CSV-lukijaa ei voitu käynnistää.</translation>
    </message>
    <message>
        <source>Line %1 Has A Quote Out Of Place. A Field With A Quote In It Must Be Wholly In Quotes, With Each Quote Inside Written Twice.</source>
        <translation>Rivillä %1 on lainausmerkki väärässä paikassa. Kenttä, jossa on lainausmerkki, on kirjoitettava kokonaan lainausmerkkeihin, ja jokainen sen sisällä oleva lainausmerkki kahdesti.</translation>
    </message>
    <message>
        <source>The Quote Opened On Line %1 Is Never Closed.</source>
        <translation>Rivillä %1 avattua lainausmerkkiä ei suljeta koskaan.</translation>
    </message>
</context>
<context>
    <name>CurrencyMenu</name>
    <message>
        <source>&amp;Currency</source>
        <translation>V&amp;aluutta</translation>
    </message>
    <message>
        <source>&amp;Other Sign…</source>
        <translation>&amp;Muu merkki…</translation>
    </message>
    <message>
        <source>The Sign Of Your Money, Up To 4 Characters (For Example zł, R$, NZ$):</source>
        <translation>Valuuttasi merkki, enintään 4 merkkiä (esimerkiksi zł, R$, NZ$):</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuutta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; Is Too Long For A Currency Sign - Please Use Up To 4 Characters</source>
        <translation>&quot;%1&quot; on liian pitkä valuutan merkiksi - käytä enintään 4 merkkiä</translation>
    </message>
    <message>
        <source>&amp;As The System Sets It (%1)</source>
        <translation>&amp;Järjestelmän mukaan (%1)</translation>
    </message>
</context>
<context>
    <name>DesignDocument</name>
    <message>
        <source>All Files (*.*)</source>
        <translation>Kaikki tiedostot (*.*)</translation>
    </message>
    <message>
        <source>Text Files(*.txt)</source>
        <translation>Tekstitiedostot(*.txt)</translation>
    </message>
    <message>
        <source>Batch Files (*.bat)</source>
        <translation>Komentotiedostot (*.bat)</translation>
    </message>
    <message>
        <source>The Design Was Saved, But The Plan It Was Made From Could Not Be Written To %1 (%2).<byte value="xd"/>
Please Save The Design Again In Another Folder.</source>
        <translation>Suunnitelma tallennettiin, mutta suunnitelmaa, josta se tehtiin, ei voitu kirjoittaa tiedostoon %1 (%2).<byte value="xd"/>
Tallenna suunnitelma uudelleen toiseen kansioon.</translation>
    </message>
</context>
<context>
    <name>DesignGrids</name>
    <message>
        <source>g/Metre</source>
        <translation>g/metri</translation>
    </message>
    <message>
        <source>Lbs/Yard</source>
        <translation>Paunaa/jaardi</translation>
    </message>
    <message>
        <source>Yield m/kg</source>
        <translation>Juoksevuus m/kg</translation>
    </message>
    <message>
        <source>Yield</source>
        <translation>Juoksevuus</translation>
    </message>
    <message>
        <source>Yarn Description</source>
        <translation>Langan kuvaus</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Väri</translation>
    </message>
    <message>
        <source>Shots/Repeat</source>
        <translation>Kudetta/raportti</translation>
    </message>
    <message>
        <source>YID</source>
        <extracomment>column heading: the yarn&apos;s number in the yarn bank</extracomment>
        <translation>Nro</translation>
    </message>
    <message>
        <source>Ends/Repeat</source>
        <translation>Loimilankaa/raportti</translation>
    </message>
    <message>
        <source>Warp Ends</source>
        <translation>Loimilankoja</translation>
    </message>
    <message>
        <source>Totals = </source>
        <translation>Yhteensä = </translation>
    </message>
</context>
<context>
    <name>DesignStyle</name>
    <message>
        <source>No yarn in the list holds every word typed. Esc brings the whole list back.</source>
        <translation>Missään listan langassa ei ole kaikkia kirjoitettuja sanoja. Esc tuo koko listan takaisin.</translation>
    </message>
</context>
<context>
    <name>DraftDesign</name>
    <message>
        <source>The Draft&apos;s Warp Has More Yarns Than The 30 A Design Can Hold</source>
        <translation>Kudontakaavion loimessa on enemmän lankoja kuin suunnitelmaan mahtuvat 30</translation>
    </message>
    <message>
        <source>The Draft&apos;s Weft Has More Yarns Than The 30 A Design Can Hold</source>
        <translation>Kudontakaavion kuteessa on enemmän lankoja kuin suunnitelmaan mahtuvat 30</translation>
    </message>
    <message>
        <source>The Draft&apos;s Warp Has More Ends Than A Design Can Hold (32767)</source>
        <translation>Kudontakaavion loimessa on enemmän loimilankoja kuin suunnitelmaan mahtuu (32767)</translation>
    </message>
    <message>
        <source>The Draft&apos;s Weft Repeat Has More Picks Than A Design Can Hold (32767)</source>
        <translation>Kudontakaavion kuderaportissa on enemmän kuteita kuin suunnitelmaan mahtuu (32767)</translation>
    </message>
    <message>
        <source>Closing End</source>
        <translation>Päättävä loimilanka</translation>
    </message>
    <message>
        <source>Extra Ends</source>
        <translation>Lisälangat</translation>
    </message>
</context>
<context>
    <name>DraftEditing</name>
    <message>
        <source>Choose The Ends To Work On First</source>
        <translation>Valitse ensin loimilangat, joita muokkaat</translation>
    </message>
    <message>
        <source>Choose The Picks To Work On First</source>
        <translation>Valitse ensin kuteet, joita muokkaat</translation>
    </message>
    <message>
        <source>A Draft Can Have At Most 100,000 Ends</source>
        <translation>Kudontakaaviossa voi olla enintään 100 000 loimilankaa</translation>
    </message>
    <message>
        <source>A Draft Can Have At Most 100,000 Picks</source>
        <translation>Kudontakaaviossa voi olla enintään 100 000 kudetta</translation>
    </message>
    <message>
        <source>Put The Cursor Where The New Threads Go First</source>
        <translation>Vie kohdistin ensin kohtaan, johon uudet langat tulevat</translation>
    </message>
    <message>
        <source>Put The Cursor On The First Thread To Delete</source>
        <translation>Vie kohdistin ensimmäiseen poistettavaan lankaan</translation>
    </message>
    <message>
        <source>A Draft Keeps At Least One End</source>
        <translation>Kudontakaavioon jää aina vähintään yksi loimilanka</translation>
    </message>
    <message>
        <source>A Draft Keeps At Least One Pick</source>
        <translation>Kudontakaavioon jää aina vähintään yksi kude</translation>
    </message>
    <message>
        <source>Repeat A Run At Least Once</source>
        <translation>Toista jakso vähintään kerran</translation>
    </message>
    <message>
        <source>A Point Needs A Run Of At Least Three Threads</source>
        <translation>Kärki tarvitsee vähintään kolmen langan jakson</translation>
    </message>
    <message>
        <source>The Draft Has No Shafts</source>
        <translation>Kudontakaaviossa ei ole niisivarsia</translation>
    </message>
    <message>
        <source>The Draft Has No Treadles</source>
        <translation>Kudontakaaviossa ei ole polkimia</translation>
    </message>
    <message>
        <source>Put The Cursor On The First Pick To Treadle</source>
        <translation>Vie kohdistin ensimmäiseen poljettavaan kuteeseen</translation>
    </message>
    <message>
        <source>Put The Cursor On The First Pick To Colour</source>
        <translation>Vie kohdistin ensimmäiseen väritettävään kuteeseen</translation>
    </message>
    <message>
        <source>Put The Cursor On The First End To Draw In</source>
        <translation>Vie kohdistin ensimmäiseen niisittävään loimilankaan</translation>
    </message>
    <message>
        <source>The Liftplan Has More Than 64 Different Lifts: No Tie-Up Holds It</source>
        <translation>Nostojärjestyksessä on yli 64 erilaista nostoa: mikään sidonta ei riitä siihen</translation>
    </message>
    <message>
        <source>A Draft Has 1 To 64 Shafts</source>
        <translation>Kudontakaaviossa on 1-64 niisivartta</translation>
    </message>
    <message>
        <source>A Draft Has 1 To 64 Treadles</source>
        <translation>Kudontakaaviossa on 1-64 poljinta</translation>
    </message>
    <message>
        <source>A Liftplan Has No Treadles: Change It To A Tie-Up First</source>
        <translation>Nostojärjestyksessä ei ole polkimia: muuta se ensin sidonnaksi</translation>
    </message>
    <message>
        <source>Choose A Yarn To Paint With First</source>
        <translation>Valitse ensin värityslanka</translation>
    </message>
</context>
<context>
    <name>DraftImport</name>
    <message>
        <source>Check The Figure</source>
        <translation>Tarkista luku</translation>
    </message>
    <message>
        <source>Ends Per Centimetre</source>
        <translation>Loimilankaa/cm</translation>
    </message>
    <message>
        <source>Ends Per Inch</source>
        <translation>Loimilankaa/tuuma</translation>
    </message>
    <message>
        <source>Picks Per Centimetre</source>
        <translation>Kudetta/cm</translation>
    </message>
    <message>
        <source>Picks Per Inch</source>
        <translation>Kudetta/tuuma</translation>
    </message>
    <message>
        <source>The WIF File Does Not Give The %1 Of The Draft.<byte value="xd"/>
Please Enter The %1:</source>
        <translation>WIF-tiedosto ei kerro kudontakaavion tiheyttä (%1).<byte value="xd"/>
Anna tiheys (%1):</translation>
    </message>
    <message>
        <source>Import WIF</source>
        <translation>Tuo WIF</translation>
    </message>
    <message>
        <source>The %1 Must Be A Number Above 0 And Up To 1000, Not &quot;%2&quot;.<byte value="xd"/>
Nothing Was Imported.</source>
        <translation>Tiheyden (%1) on oltava luku, joka on yli 0 ja enintään 1000, ei &quot;%2&quot;.<byte value="xd"/>
Mitään ei tuotu.</translation>
    </message>
    <message>
        <source>WIF Files (*.wif)</source>
        <translation>WIF-tiedostot (*.wif)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>The File %1 Could Not Be Read (%2).</source>
        <translation>Tiedostoa %1 ei voitu lukea (%2).</translation>
    </message>
    <message>
        <source>%1 Cannot Be Imported.<byte value="xd"/>
%2<byte value="xd"/>
Nothing Was Imported.</source>
        <translation>Tiedostoa %1 ei voi tuoda.<byte value="xd"/>
%2<byte value="xd"/>
Mitään ei tuotu.</translation>
    </message>
    <message>
        <source>%1 Cannot Be Imported.<byte value="xd"/>
%2.<byte value="xd"/>
Nothing Was Imported.</source>
        <translation>Tiedostoa %1 ei voi tuoda.<byte value="xd"/>
%2.<byte value="xd"/>
Mitään ei tuotu.</translation>
    </message>
</context>
<context>
    <name>DraftPrint</name>
    <message>
        <source>%1 Shafts, Liftplan</source>
        <translation>%1 niisivartta, nostojärjestys</translation>
    </message>
    <message>
        <source>%1 Shafts, %2 Treadles</source>
        <translation>%1 niisivartta, %2 poljinta</translation>
    </message>
    <message>
        <source>Rising Shed</source>
        <translation>Nouseva viriö</translation>
    </message>
    <message>
        <source>Sinking Shed</source>
        <translation>Laskeva viriö</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Kudontakaavio</translation>
    </message>
    <message>
        <source> - %1 Ends, %2 Picks In The Repeat; %3; %4</source>
        <translation> - raportissa %1 loimilankaa, %2 kudetta; %3; %4</translation>
    </message>
    <message>
        <source>Ends %1–%2, Picks %3–%4</source>
        <translation>Loimilangat %1–%2, kuteet %3–%4</translation>
    </message>
</context>
<context>
    <name>DraftYarns</name>
    <message>
        <source>Warp colour %1 (%2)</source>
        <translation>Loimen väri %1 (%2)</translation>
    </message>
    <message>
        <source>Weft colour %1 (%2)</source>
        <translation>Kuteen väri %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ExchangeActions</name>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-tiedostot (*.csv)</translation>
    </message>
    <message>
        <source>%1 Could Not Be Read From The Yarn Database (%2).</source>
        <translation>%1: tietoja ei voitu lukea lankatietokannasta (%2).</translation>
    </message>
    <message>
        <source>Row %1 (Line %2 Of The File): %3</source>
        <translation>Rivi %1 (tiedoston rivi %2): %3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Rivi %1: %2</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Cannot Be Used: %2</source>
        <translation>Lankatietokantaa %1 ei voi käyttää: %2</translation>
    </message>
    <message>
        <source>&amp;Import Yarns…</source>
        <translation>Tuo lan&amp;koja…</translation>
    </message>
    <message>
        <source>Export &amp;Yarn Bank…</source>
        <translation>Vie lankapankk&amp;i…</translation>
    </message>
    <message>
        <source>Export &amp;Suppliers…</source>
        <translation>Vie toimitta&amp;jat…</translation>
    </message>
    <message>
        <source>Export &amp;WIF…</source>
        <translation>Vie &amp;WIF…</translation>
    </message>
    <message>
        <source>Im&amp;port WIF…</source>
        <translation>Tu&amp;o WIF…</translation>
    </message>
    <message>
        <source>Export Yarn Bank</source>
        <translation>Vie lankapankki</translation>
    </message>
    <message>
        <source>The Yarn Bank</source>
        <extracomment>what could not be read or written, the subject of a sentence</extracomment>
        <translation>Lankapankki</translation>
    </message>
    <message>
        <source>Export Suppliers</source>
        <translation>Vie toimittajat</translation>
    </message>
    <message>
        <source>The Supplier List</source>
        <extracomment>what could not be read or written, the subject of a sentence</extracomment>
        <translation>Toimittajaluettelo</translation>
    </message>
    <message>
        <source>Export Materials</source>
        <translation>Vie materiaaliluettelo</translation>
    </message>
    <message>
        <source>The List Of Materials</source>
        <extracomment>what could not be written, the subject of a sentence</extracomment>
        <translation>Materiaaliluettelo</translation>
    </message>
    <message>
        <source>Please Save Or Cancel The Yarn Or Supplier Being Edited Before Importing Yarns.</source>
        <translation>Tallenna tai peruuta muokattavana oleva lanka tai toimittaja, ennen kuin tuot lankoja.</translation>
    </message>
    <message>
        <source>Import Yarns</source>
        <translation>Tuo lankoja</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>The File %1 Could Not Be Read (%2).</source>
        <translation>Tiedostoa %1 ei voitu lukea (%2).</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
%2<byte value="xd"/>
Nothing Was Imported.</source>
        <translation>%1<byte value="xd"/>
%2<byte value="xd"/>
Mitään ei tuotu.</translation>
    </message>
    <message>
        <source>%1 Holds No Yarn That Can Be Imported.<byte value="xd"/>
%2</source>
        <translation>Tiedostossa %1 ei ole lankaa, jonka voisi tuoda.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Every Yarn In %1 Is Already In The Yarn Bank.<byte value="xd"/>
Nothing Was Imported.</source>
        <translation>Kaikki tiedoston %1 langat ovat jo lankapankissa.<byte value="xd"/>
Mitään ei tuotu.</translation>
    </message>
    <message>
        <source>Suppliers To Be Added To The Supplier List: %1.</source>
        <translation>Toimittajaluetteloon lisättävät toimittajat: %1.</translation>
    </message>
    <message>
        <source>The File Is Not UTF-8 Text, So It Was Read As Windows-1252.</source>
        <translation>Tiedosto ei ole UTF-8-tekstiä, joten se luettiin Windows-1252-merkistönä.</translation>
    </message>
    <message>
        <source>Columns Not Used: %1.</source>
        <translation>Käyttämättömät sarakkeet: %1.</translation>
    </message>
    <message>
        <source>… And %1 More, Listed Under Show Details.</source>
        <translation>… ja %1 muuta, jotka näkyvät kohdassa Näytä tiedot.</translation>
    </message>
    <message>
        <source>Choose Import To Store Them, Or Cancel To Store Nothing.</source>
        <translation>Valitse Tuo, niin ne tallennetaan, tai Peruuta, niin mitään ei tallenneta.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Tuo</translation>
    </message>
    <message>
        <source>The Yarns Could Not Be Stored (%1).<byte value="xd"/>
Nothing Was Imported; The Yarn Bank Is As It Was.</source>
        <translation>Lankoja ei voitu tallentaa (%1).<byte value="xd"/>
Mitään ei tuotu; lankapankki on ennallaan.</translation>
    </message>
    <message>
        <source>Export WIF</source>
        <translation>Vie WIF</translation>
    </message>
    <message>
        <source>WIF Files (*.wif)</source>
        <translation>WIF-tiedostot (*.wif)</translation>
    </message>
    <message>
        <source>The WIF File</source>
        <extracomment>what could not be written, the subject of a sentence</extracomment>
        <translation>WIF-tiedosto</translation>
    </message>
    <message>
        <source>A WIF File Needs Warp Ends And Weft Shots.<byte value="xd"/>
Please Add The Warp And Weft Yarns Of The Design, Then Export The WIF File.</source>
        <translation>WIF-tiedostoon tarvitaan loimilankoja ja kuteita.<byte value="xd"/>
Lisää suunnitelman loimi- ja kudelangat ja vie sitten WIF-tiedosto.</translation>
    </message>
    <message numerus="yes">
        <source>%n Of The Yarns In This File Are Already In The Yarn Bank (Same Description, Color And Supplier).<byte value="xd"/>
Skip Them And Add Only The Others?</source>
        <translation>
            <numerusform>Tiedoston langoista %n on jo lankapankissa (sama kuvaus, väri ja toimittaja).<byte value="xd"/>
Ohitetaanko se ja lisätään vain muut?</numerusform>
            <numerusform>Tiedoston langoista %n on jo lankapankissa (sama kuvaus, väri ja toimittaja).<byte value="xd"/>
Ohitetaanko ne ja lisätään vain muut?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Yarns From %1 Will Be Added To The Yarn Bank.</source>
        <translation>
            <numerusform>Lankapankkiin lisätään %n lanka tiedostosta %1.</numerusform>
            <numerusform>Lankapankkiin lisätään %n lankaa tiedostosta %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Yarns Already In The Yarn Bank Will Be Skipped.</source>
        <translation>
            <numerusform>%n lanka, joka on jo lankapankissa, ohitetaan.</numerusform>
            <numerusform>%n lankaa, jotka ovat jo lankapankissa, ohitetaan.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Yarns Were Added To The Yarn Bank.</source>
        <translation>
            <numerusform>Lankapankkiin lisättiin %n lanka.</numerusform>
            <numerusform>Lankapankkiin lisättiin %n lankaa.</numerusform>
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
        <translation>Kankaan tietoja ei voitu tallentaa kohteeseen:
%1

%2

Saman niminen aiempi tiedosto on ennallaan, ja suunnitelma on yhä tallessa - valitse toinen kansio tai tiedostonimi ja tallenna uudelleen</translation>
    </message>
    <message>
        <source>The Fabric Data File Could Not Be Read:
%1

Line %2: %3

The Design On Show Has Not Been Changed - Please Choose A File Saved With &quot;Save Fabric Construction&quot;</source>
        <extracomment>%2 is the line&apos;s number, %3 what is wrong with it</extracomment>
        <translation>Kankaan tietotiedostoa ei voitu lukea:
%1

Rivi %2: %3

Näkyvää suunnitelmaa ei ole muutettu - valitse tiedosto, joka on tallennettu valinnalla &quot;Tallenna kankaan rakenne&quot;</translation>
    </message>
    <message>
        <source>The Fabric Data File Could Not Be Read:
%1

%2

The Design On Show Has Not Been Changed - Please Choose A File Saved With &quot;Save Fabric Construction&quot;</source>
        <translation>Kankaan tietotiedostoa ei voitu lukea:
%1

%2

Näkyvää suunnitelmaa ei ole muutettu - valitse tiedosto, joka on tallennettu valinnalla &quot;Tallenna kankaan rakenne&quot;</translation>
    </message>
</context>
<context>
    <name>FabricFileReader</name>
    <message>
        <source>the yarn ID of weft yarn %1</source>
        <translation>kudelangan %1 lankanumero</translation>
    </message>
    <message>
        <source>the yarn ID of warp yarn %1</source>
        <translation>loimilangan %1 lankanumero</translation>
    </message>
    <message>
        <source>the yield of weft yarn %1</source>
        <translation>kudelangan %1 juoksevuus</translation>
    </message>
    <message>
        <source>the yield of warp yarn %1</source>
        <translation>loimilangan %1 juoksevuus</translation>
    </message>
    <message>
        <source>the shots of weft yarn %1</source>
        <translation>kudelangan %1 kuteet</translation>
    </message>
    <message>
        <source>the shots of warp yarn %1</source>
        <translation>loimilangan %1 kuteet</translation>
    </message>
    <message>
        <source>the weight of weft yarn %1</source>
        <translation>kudelangan %1 paino</translation>
    </message>
    <message>
        <source>the weight of warp yarn %1</source>
        <translation>loimilangan %1 paino</translation>
    </message>
    <message>
        <source>the cost of weft yarn %1</source>
        <translation>kudelangan %1 hinta</translation>
    </message>
    <message>
        <source>the cost of warp yarn %1</source>
        <translation>loimilangan %1 hinta</translation>
    </message>
    <message>
        <source>the repeat ends of weft yarn %1</source>
        <translation>kudelangan %1 raportin langat</translation>
    </message>
    <message>
        <source>the repeat ends of warp yarn %1</source>
        <translation>loimilangan %1 raportin loimilangat</translation>
    </message>
    <message>
        <source>%1 Is A WIF Draft, Not A Fabric Design - Use File &gt; Import WIF To Read It</source>
        <translation>%1 on WIF-kudontakaavio eikä kangassuunnitelma - lue se valinnalla Tiedosto &gt; Tuo WIF</translation>
    </message>
    <message>
        <source>%1 Is Not A Fabric Design</source>
        <translation>%1 ei ole kangassuunnitelma</translation>
    </message>
    <message>
        <source>%1 Is Not A Number</source>
        <extracomment>%1 is the label the file gives the figure, as &quot;Reed Width&quot;</extracomment>
        <translation>%1 ei ole luku</translation>
    </message>
    <message>
        <source>The value %1 given for %2 is out of the range this program can hold.</source>
        <extracomment>%2 names the figure, as &quot;the reed width&quot;</extracomment>
        <translation>Arvo %1, joka on annettu kohteelle %2, on ohjelman sallimien rajojen ulkopuolella.</translation>
    </message>
    <message>
        <source>the reed width</source>
        <translation>pirran leveys</translation>
    </message>
    <message>
        <source>the picks per inch</source>
        <translation>kudetta/tuuma</translation>
    </message>
    <message>
        <source>the weft pattern repeat</source>
        <translation>kuderaportti</translation>
    </message>
    <message>
        <source>the warp pattern repeat</source>
        <translation>loimiraportti</translation>
    </message>
    <message>
        <source>the number of warp ends</source>
        <translation>loimilankojen määrä</translation>
    </message>
    <message>
        <source>the warp length</source>
        <translation>loimen pituus</translation>
    </message>
    <message>
        <source>the warp waste</source>
        <translation>loimihukka</translation>
    </message>
    <message>
        <source>The value %1 given for the number of warp repeats is out of the range this program can hold (-32768 to 32767).</source>
        <translation>Loimiraporttien määräksi annettu arvo %1 on ohjelman sallimien rajojen ulkopuolella (-32768 - 32767).</translation>
    </message>
    <message>
        <source>The file ends where the number of weft yarns should follow.</source>
        <translation>Tiedosto päättyy kohtaan, jossa kudelankojen määrän pitäisi olla.</translation>
    </message>
    <message>
        <source>The file ends where the number of warp yarns should follow.</source>
        <translation>Tiedosto päättyy kohtaan, jossa loimilankojen määrän pitäisi olla.</translation>
    </message>
    <message>
        <source>The file announces %1 weft yarns, but a fabric holds at most %2.</source>
        <translation>Tiedosto ilmoittaa %1 kudelankaa, mutta kankaassa voi olla enintään %2.</translation>
    </message>
    <message>
        <source>The file announces %1 warp yarns, but a fabric holds at most %2.</source>
        <translation>Tiedosto ilmoittaa %1 loimilankaa, mutta kankaassa voi olla enintään %2.</translation>
    </message>
    <message>
        <source>The value %1 given for %2 is not a number.</source>
        <extracomment>%2 names the figure, as &quot;the yield of weft yarn 3&quot;</extracomment>
        <translation>Arvo %1, joka on annettu kohteelle %2, ei ole luku.</translation>
    </message>
    <message>
        <source>The value %1 given for %2 is out of the range this program can hold (%3 to %4).</source>
        <translation>Arvo %1, joka on annettu kohteelle %2, on ohjelman sallimien rajojen ulkopuolella (%3 - %4).</translation>
    </message>
    <message>
        <source>The weights or costs of the weft yarns add up to more than this program can hold.</source>
        <translation>Kudelankojen painot tai hinnat ovat yhteensä enemmän kuin ohjelma pystyy käsittelemään.</translation>
    </message>
    <message>
        <source>The weights or costs of the warp yarns add up to more than this program can hold.</source>
        <translation>Loimilankojen painot tai hinnat ovat yhteensä enemmän kuin ohjelma pystyy käsittelemään.</translation>
    </message>
    <message>
        <source>The repeat ends of the warp yarns add up to %1, more than this program can hold (32767).</source>
        <translation>Loimilankojen raportin langat ovat yhteensä %1, enemmän kuin ohjelma pystyy käsittelemään (32767).</translation>
    </message>
    <message>
        <source>It is not an ordinary file (a device or a pipe, perhaps), so it cannot be a fabric data file.</source>
        <translation>Se ei ole tavallinen tiedosto (ehkä laite tai putki), joten se ei voi olla kankaan tietotiedosto.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Se on kansio eikä tiedosto.</translation>
    </message>
    <message>
        <source>The file could not be opened (%1).</source>
        <translation>Tiedostoa ei voitu avata (%1).</translation>
    </message>
    <message>
        <source>At %1 bytes it is far too large to be a fabric data file.</source>
        <translation>%1 tavun kokoisena se on aivan liian suuri ollakseen kankaan tietotiedosto.</translation>
    </message>
    <message>
        <source>The file could not be read (%1).</source>
        <translation>Tiedostoa ei voitu lukea (%1).</translation>
    </message>
    <message>
        <source>At more than %1 bytes it is far too large to be a fabric data file.</source>
        <translation>Yli %1 tavun kokoisena se on aivan liian suuri ollakseen kankaan tietotiedosto.</translation>
    </message>
    <message numerus="yes">
        <source>The file ends inside weft yarn %1: line %2 announces %n weft yarns of %3 lines each.</source>
        <translation>
            <numerusform>Tiedosto päättyy kesken kudelangan %1: rivi %2 ilmoittaa %n kudelangan, kukin %3 riviä.</numerusform>
            <numerusform>Tiedosto päättyy kesken kudelangan %1: rivi %2 ilmoittaa %n kudelankaa, kukin %3 riviä.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file ends inside warp yarn %1: line %2 announces %n warp yarns of %3 lines each.</source>
        <translation>
            <numerusform>Tiedosto päättyy kesken loimilangan %1: rivi %2 ilmoittaa %n loimilangan, kukin %3 riviä.</numerusform>
            <numerusform>Tiedosto päättyy kesken loimilangan %1: rivi %2 ilmoittaa %n loimilankaa, kukin %3 riviä.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FabricFileWriter</name>
    <message>
        <source>%1: there is no folder %2</source>
        <extracomment>%1 is the system&apos;s own reason, %2 the folder</extracomment>
        <translation>%1: kansiota %2 ei ole</translation>
    </message>
    <message>
        <source>%1: the folder %2 takes no new files and the file itself is read-only</source>
        <translation>%1: kansioon %2 ei voi lisätä tiedostoja, ja itse tiedosto on vain luku -tilassa</translation>
    </message>
    <message>
        <source>%1: the folder %2 takes no new files</source>
        <translation>%1: kansioon %2 ei voi lisätä tiedostoja</translation>
    </message>
    <message>
        <source>%1: the file is read-only</source>
        <translation>%1: tiedosto on vain luku -tilassa</translation>
    </message>
    <message>
        <source>The file could not be created (%1).</source>
        <translation>Tiedostoa ei voitu luoda (%1).</translation>
    </message>
    <message>
        <source>Writing the file failed (%1).</source>
        <translation>Tiedoston kirjoittaminen epäonnistui (%1).</translation>
    </message>
    <message>
        <source>The file could not be completed (%1).</source>
        <translation>Tiedostoa ei voitu viimeistellä (%1).</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <source>%1 Could Not Be Written To %2 (%3).<byte value="xd"/>
Please Choose Another Folder Or File Name.</source>
        <translation>%1: tiedostoa %2 ei voitu kirjoittaa (%3).<byte value="xd"/>
Valitse toinen kansio tai tiedostonimi.</translation>
    </message>
    <message>
        <source>Write The Column Headings In %1?

Yes: In %1, To Read Yourself.
No: In English, For Spreadsheets And Weaving Programs That Read Carvolin&apos;s Files.</source>
        <translation>Kirjoitetaanko sarakkeiden otsikot kielellä %1?

Kyllä: kielellä %1, itse luettavaksi.
Ei: englanniksi taulukkolaskentaohjelmia ja kudontaohjelmia varten, jotka lukevat Carvolinin tiedostoja.</translation>
    </message>
    <message>
        <source>Column Headings</source>
        <translation>Sarakkeiden otsikot</translation>
    </message>
</context>
<context>
    <name>FinishedSizePlan</name>
    <message>
        <source>Please Enter The %1</source>
        <translation>Anna %1</translation>
    </message>
    <message>
        <source>The %1 Must Be A Number - Please Correct It</source>
        <translation>%1: arvon on oltava luku - korjaa se</translation>
    </message>
    <message>
        <source>The %1 Must Be Greater Than 0 - Please Correct It</source>
        <translation>%1: arvon on oltava suurempi kuin 0 - korjaa se</translation>
    </message>
    <message>
        <source>The %1 Cannot Be Negative - Please Correct It</source>
        <translation>%1: arvo ei voi olla negatiivinen - korjaa se</translation>
    </message>
    <message>
        <source>The %1 Must Be A Percentage From 0 To Less Than 100 - Please Correct It</source>
        <translation>%1: arvon on oltava prosenttiluku, vähintään 0 ja alle 100 - korjaa se</translation>
    </message>
    <message>
        <source>Number Of Pieces</source>
        <translation>Kappalemäärä</translation>
    </message>
    <message>
        <source>Finished Length Of One Piece</source>
        <translation>Yhden kappaleen valmis pituus</translation>
    </message>
    <message>
        <source>Finished Width</source>
        <translation>Valmis leveys</translation>
    </message>
    <message>
        <source>Hem Or Fringe Allowance</source>
        <translation>Päärme- tai hapsuvara</translation>
    </message>
    <message>
        <source>Extra Length For Sampling</source>
        <translation>Lisäpituus koekudontaan</translation>
    </message>
    <message>
        <source>Loom Waste</source>
        <translation>Loimihukka</translation>
    </message>
    <message>
        <source>Ends Per Inch</source>
        <translation>Loimilankaa/tuuma</translation>
    </message>
    <message>
        <source>Ends Per Centimetre</source>
        <translation>Loimilankaa/cm</translation>
    </message>
    <message>
        <source>Picks Per Inch</source>
        <translation>Kudetta/tuuma</translation>
    </message>
    <message>
        <source>Picks Per Centimetre</source>
        <translation>Kudetta/cm</translation>
    </message>
    <message>
        <source>Take-Up In Length</source>
        <translation>Kudonnan kutistuma</translation>
    </message>
    <message>
        <source>Shrinkage In Length</source>
        <translation>Pituuskutistuma</translation>
    </message>
    <message>
        <source>Draw-In In Width</source>
        <translation>Kapeneminen</translation>
    </message>
    <message>
        <source>Shrinkage In Width</source>
        <translation>Leveyskutistuma</translation>
    </message>
    <message>
        <source>Ends In One Warp Pattern Repeat</source>
        <translation>Loimilankoja yhdessä loimiraportissa</translation>
    </message>
    <message>
        <source>The Number Of Pieces Must Be A Whole Number - Please Correct It</source>
        <translation>Kappalemäärän on oltava kokonaisluku - korjaa se</translation>
    </message>
    <message>
        <source>The Ends In One Warp Pattern Repeat Must Be A Whole Number - Please Correct It</source>
        <translation>Loimiraportin loimilankojen määrän on oltava kokonaisluku - korjaa se</translation>
    </message>
    <message>
        <source>This Plan Needs More Than %1 Warp Ends - Please Check The Finished Width And The Sett</source>
        <translation>Tähän suunnitelmaan tarvitaan yli %1 loimilankaa - tarkista valmis leveys ja loimitiheys</translation>
    </message>
    <message>
        <source>The Warp Pattern Repeat Is Wider Than The Warp (%1 Ends) - Please Correct It</source>
        <translation>Loimiraportti on leveämpi kuin loimi (%1 loimilankaa) - korjaa se</translation>
    </message>
    <message>
        <source>      adding the percentages: %1</source>
        <extracomment>the same figure worked out the shortcut way, by adding the loss percentages</extracomment>
        <translation>      prosentit yhteen laskien: %1</translation>
    </message>
    <message>
        <source>Woven length of one piece: %1</source>
        <translation>Yhden kappaleen kudottu pituus: %1</translation>
    </message>
    <message>
        <source>Length to weave: %1</source>
        <translation>Kudottava pituus: %1</translation>
    </message>
    <message>
        <source>Warp length with loom waste: %1</source>
        <translation>Loimen pituus loimihukan kanssa: %1</translation>
    </message>
    <message>
        <source>Width in the reed: %1</source>
        <translation>Leveys pirrassa: %1</translation>
    </message>
    <message>
        <source>Warp ends (rounded up to a whole end): %1</source>
        <translation>Loimilankoja (pyöristetty ylöspäin kokonaiseen lankaan): %1</translation>
    </message>
    <message>
        <source>%1 repeats of %2 ends make %3 ends, not %4: the width in the reed is then %5</source>
        <translation>%1 raporttia, joissa kussakin %2 loimilankaa, tekee %3 loimilankaa eikä %4: leveys pirrassa on silloin %5</translation>
    </message>
    <message>
        <source>Width in the reed for %1 ends at the sett: %2</source>
        <translation>Leveys pirrassa %1 loimilangalle tällä loimitiheydellä: %2</translation>
    </message>
    <message>
        <source>Planned With The Finished-Size Planner:</source>
        <translation>Suunniteltu valmiin koon suunnittelijalla:</translation>
    </message>
    <message>
        <source>%1 Piece, Each %2 Long And %3 Wide When Finished</source>
        <translation>%1 kappale, valmiina %2 pitkä ja %3 leveä</translation>
    </message>
    <message>
        <source>%1 Pieces, Each %2 Long And %3 Wide When Finished</source>
        <translation>%1 kappaletta, kukin valmiina %2 pitkä ja %3 leveä</translation>
    </message>
    <message>
        <source>Hems %1 A Piece, Sampling %2, Loom Waste %3</source>
        <translation>Päärmeet %1 kappaletta kohti, koekudonta %2, loimihukka %3</translation>
    </message>
    <message>
        <source>Take-Up %1, Shrinkage In Length %2, Draw-In %3, Shrinkage In Width %4</source>
        <translation>Kudonnan kutistuma %1, pituuskutistuma %2, kapeneminen %3, leveyskutistuma %4</translation>
    </message>
    <message>
        <source>Sett %1 Ends Per %2</source>
        <translation>Loimitiheys %1 loimilankaa / %2</translation>
    </message>
    <message>
        <source>Sett %1 Ends And %2 Picks Per %3</source>
        <translation>Loimitiheys %1 loimilankaa ja %2 kudetta / %3</translation>
    </message>
    <message>
        <source>Woven Length Of A Piece %1 %2, Warp Length With Loom Waste %3 %2, Width In The Reed %4 %2, %5 Ends</source>
        <translation>Kappaleen kudottu pituus %1 %2, loimen pituus loimihukan kanssa %3 %2, leveys pirrassa %4 %2, %5 loimilankaa</translation>
    </message>
    <message numerus="yes">
        <source>Warp pattern: %n repeats of %1 ends</source>
        <translation>
            <numerusform>Loimen malli: %n raportti, jossa %1 loimilankaa</numerusform>
            <numerusform>Loimen malli: %n raporttia, joissa kussakin %1 loimilankaa</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FloatCheck</name>
    <message>
        <source>Warp float of %1 ends over picks %2–%3 at end %4 on the back</source>
        <translation>Loimen lankajuoksu %1 lankaa kuteiden %2–%3 yli loimilangassa %4 nurjalla</translation>
    </message>
    <message>
        <source>Warp float of %1 ends over picks %2–%3 at end %4</source>
        <translation>Loimen lankajuoksu %1 lankaa kuteiden %2–%3 yli loimilangassa %4</translation>
    </message>
    <message>
        <source>Weft float of %1 picks over ends %2–%3 at pick %4 on the back</source>
        <translation>Kuteen lankajuoksu %1 lankaa loimilankojen %2–%3 yli kuteessa %4 nurjalla</translation>
    </message>
    <message>
        <source>Weft float of %1 picks over ends %2–%3 at pick %4</source>
        <translation>Kuteen lankajuoksu %1 lankaa loimilankojen %2–%3 yli kuteessa %4</translation>
    </message>
</context>
<context>
    <name>GridAccessible</name>
    <message>
        <source>Open the list of yarns</source>
        <translation>Avaa lankaluettelo</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h2&gt;Instructions&lt;/h2&gt;&lt;p&gt;The guide file, %1, was not found.&lt;/p&gt;&lt;p&gt;Carvolin looked for it in:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;&lt;p&gt;Put %1 into one of these places, or install Carvolin again, and choose Instructions once more.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h2&gt;Ohjeet&lt;/h2&gt;&lt;p&gt;Ohjetiedostoa %1 ei löytynyt.&lt;/p&gt;&lt;p&gt;Carvolin etsi sitä näistä paikoista:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;&lt;p&gt;Siirrä %1 johonkin näistä paikoista tai asenna Carvolin uudelleen ja valitse Ohjeet uudestaan.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Carvolin stays in %1.</source>
        <translation>Carvolinin kieli on edelleen %1.</translation>
    </message>
    <message>
        <source>Carvolin will be in %1 from its next start. Close Carvolin and start it again to see it.</source>
        <translation>Carvolinin kieli on %1 seuraavasta käynnistyksestä alkaen. Sulje Carvolin ja käynnistä se uudelleen, niin näet muutoksen.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>K&amp;ieli</translation>
    </message>
    <message>
        <source>As The System (%1)</source>
        <translation>Järjestelmän mukaan (%1)</translation>
    </message>
</context>
<context>
    <name>MaterialBill</name>
    <message>
        <source>Yarn Description</source>
        <translation>Langan kuvaus</translation>
    </message>
    <message>
        <source>Color </source>
        <translation>Väri </translation>
    </message>
    <message>
        <source>m/kg </source>
        <translation>m/kg </translation>
    </message>
    <message>
        <source>Yield </source>
        <translation>Juoksevuus </translation>
    </message>
    <message>
        <source>Shots/Ends </source>
        <translation>Lankoja </translation>
    </message>
    <message>
        <source>g/Metre </source>
        <translation>g/metri </translation>
    </message>
    <message>
        <source>Lbs/Yard </source>
        <translation>Paunaa/jaardi </translation>
    </message>
    <message>
        <source>Total kg </source>
        <translation>kg yhteensä </translation>
    </message>
    <message>
        <source>Total Lbs. </source>
        <translation>Paunaa yhteensä </translation>
    </message>
    <message>
        <source>Total Cost </source>
        <translation>Hinta yht. </translation>
    </message>
    <message>
        <source>Weft Yarns:</source>
        <translation>Kudelangat:</translation>
    </message>
    <message>
        <source>Weft Totals:</source>
        <translation>Kude yhteensä:</translation>
    </message>
    <message>
        <source>Warp Yarns:</source>
        <translation>Loimilangat:</translation>
    </message>
    <message>
        <source>Warp Totals:</source>
        <translation>Loimi yhteensä:</translation>
    </message>
    <message>
        <source>  Fabric Totals:</source>
        <translation>  Kangas yhteensä:</translation>
    </message>
    <message>
        <source>The Weights And Costs Of So Many %1 Are Too Large To Compute - Please Enter Fewer &quot;%1 Woven&quot;</source>
        <translation>Näin monen kudotun yksikön (%1) painoja ja hintoja ei voi laskea - anna pienempi luku kohtaan &quot;Kudotut %1&quot;</translation>
    </message>
</context>
<context>
    <name>MaterialCsv</name>
    <message>
        <source>Row</source>
        <translation>Rivi</translation>
    </message>
    <message>
        <source>Metres Woven</source>
        <translation>Kudotut metrit</translation>
    </message>
    <message>
        <source>Yards Woven</source>
        <translation>Kudotut jaardit</translation>
    </message>
    <message>
        <source>Weft Yarn</source>
        <translation>Kudelanka</translation>
    </message>
    <message>
        <source>Weft Totals</source>
        <translation>Kude yhteensä</translation>
    </message>
    <message>
        <source>Warp Yarn</source>
        <translation>Loimilanka</translation>
    </message>
    <message>
        <source>Warp Totals</source>
        <translation>Loimi yhteensä</translation>
    </message>
    <message>
        <source>Fabric Totals</source>
        <translation>Kangas yhteensä</translation>
    </message>
</context>
<context>
    <name>Money</name>
    <message>
        <source>Dollar</source>
        <translation>Dollari</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>Pound</source>
        <extracomment>the money of Britain</extracomment>
        <translation>Punta</translation>
    </message>
    <message>
        <source>Krona, Krone</source>
        <translation>Kruunu</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <translation>Sveitsin frangi</translation>
    </message>
    <message>
        <source>Yen</source>
        <translation>Jeni</translation>
    </message>
</context>
<context>
    <name>NumberBoxes</name>
    <message>
        <source>%1 Grams On Hand</source>
        <translation>%1 grammaa varastossa</translation>
    </message>
    <message>
        <source>%1 Ounces On Hand</source>
        <translation>%1 unssia varastossa</translation>
    </message>
    <message>
        <source>%1 Kilograms On Hand</source>
        <translation>%1 kilogrammaa varastossa</translation>
    </message>
    <message>
        <source>%1 Pounds On Hand</source>
        <translation>%1 paunaa varastossa</translation>
    </message>
    <message>
        <source>%1 Picks Per Centimetre</source>
        <translation>%1 kudetta/cm</translation>
    </message>
    <message>
        <source>%1 Picks Per Inch</source>
        <translation>%1 kudetta/tuuma</translation>
    </message>
    <message>
        <source>%1 Ends Per Centimetre</source>
        <translation>%1 loimilankaa/cm</translation>
    </message>
    <message>
        <source>%1 Ends Per Inch</source>
        <translation>%1 loimilankaa/tuuma</translation>
    </message>
    <message>
        <source>%1 Metres Per Kilogram</source>
        <translation>%1 metriä/kg</translation>
    </message>
    <message>
        <source>%1 Yards Per Pound</source>
        <translation>%1 jaardia/pauna</translation>
    </message>
    <message>
        <source>%1 Per Kilogram</source>
        <extracomment>%1 is a price with its currency sign, as &quot;$12.50&quot;</extracomment>
        <translation>%1/kg</translation>
    </message>
    <message>
        <source>%1 Per Pound</source>
        <translation>%1/pauna</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>a word the weaver may type after a count of warp ends (&quot;20 ends&quot;), lower case</extracomment>
        <translation>loimilanka</translation>
    </message>
    <message>
        <source>ends</source>
        <translation>loimilankaa</translation>
    </message>
    <message>
        <source>thread</source>
        <extracomment>a word the weaver may type after a count of threads (&quot;20 threads&quot;), lower case</extracomment>
        <translation>lanka</translation>
    </message>
    <message>
        <source>threads</source>
        <translation>lankaa</translation>
    </message>
    <message>
        <source>repeat</source>
        <extracomment>a word the weaver may type after a count of pattern repeats (&quot;10 repeats&quot;), lower case</extracomment>
        <translation>raportti</translation>
    </message>
    <message>
        <source>repeats</source>
        <translation>raporttia</translation>
    </message>
    <message>
        <source>shot</source>
        <extracomment>a word the weaver may type after a count of weft shots (&quot;6 shots&quot;), lower case</extracomment>
        <translation>kude</translation>
    </message>
    <message>
        <source>shots</source>
        <translation>kudetta</translation>
    </message>
    <message>
        <source>pick</source>
        <extracomment>a word the weaver may type after a count of picks (&quot;24 picks&quot;), lower case</extracomment>
        <translation>kude</translation>
    </message>
    <message>
        <source>picks</source>
        <translation>kudetta</translation>
    </message>
    <message>
        <source>yarn</source>
        <extracomment>a word the weaver may type after a count of yarns (&quot;3 yarns&quot;), lower case</extracomment>
        <translation>lanka</translation>
    </message>
    <message>
        <source>yarns</source>
        <translation>lankaa</translation>
    </message>
</context>
<context>
    <name>NumberEntry</name>
    <message>
        <source>%1: &quot;%2&quot; Is Not A Number</source>
        <translation>%1: &quot;%2&quot; ei ole luku</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; - Please Type The Number Without Separating Its Thousands</source>
        <translation>%1: &quot;%2&quot; - kirjoita luku ilman tuhaterottimia</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; Could Be %3 Or %4 - Please Write A Decimal Point (%3)</source>
        <translation>%1: &quot;%2&quot; voi olla %3 tai %4 - kirjoita desimaalierotin (%3)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; Is Not A Number - Please Type The Number Alone</source>
        <translation>%1: &quot;%2&quot; ei ole luku - kirjoita pelkkä luku</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; Is Not A Number - Please Type The Number Alone Or Followed By &quot;%3&quot;</source>
        <extracomment>%3 is a unit word the box also takes after its figure, as &quot;yds&quot;</extracomment>
        <translation>%1: &quot;%2&quot; ei ole luku - kirjoita pelkkä luku tai luku ja sen perään &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; Is Too Large</source>
        <translation>%1: &quot;%2&quot; on liian suuri</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; - Please Enter A Number Greater Than 0</source>
        <translation>%1: &quot;%2&quot; - anna nollaa suurempi luku</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; - Please Enter 0 Or More</source>
        <translation>%1: &quot;%2&quot; - anna 0 tai enemmän</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; - Please Enter No More Than %3</source>
        <translation>%1: &quot;%2&quot; - anna enintään %3</translation>
    </message>
    <message>
        <source>%1: Is That Right?</source>
        <extracomment>%1 is the figure with its unit, as &quot;250 Ends Per Inch&quot;</extracomment>
        <translation>%1: onko tämä oikein?</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; Is Too Large - Please Enter No More Than %3</source>
        <translation>%1: &quot;%2&quot; on liian suuri - anna enintään %3</translation>
    </message>
</context>
<context>
    <name>PrinterSurface</name>
    <message>
        <source>No Printer Is Available, So Nothing Was Printed - Please Set Up A Printer, Or Use &quot;Save As PDF&quot; To Keep The %1 As A File</source>
        <extracomment>%1 names the sheet, as &quot;List Of Materials&quot;</extracomment>
        <translation>Tulostinta ei ole käytettävissä, joten mitään ei tulostettu - ota tulostin käyttöön tai tallenna %1 tiedostoksi valinnalla &quot;Tallenna PDF-tiedostoksi&quot;</translation>
    </message>
    <message>
        <source>The %1 Could Not Be Printed - Please Check That The Printer Is On And Ready, Then Print Again, Or Use &quot;Save As PDF&quot;</source>
        <extracomment>%1 names the sheet, as &quot;List Of Materials&quot;</extracomment>
        <translation>Tulostus ei onnistunut (%1) - tarkista, että tulostin on päällä ja valmiina, ja tulosta uudelleen, tai valitse &quot;Tallenna PDF-tiedostoksi&quot;</translation>
    </message>
    <message>
        <source>The %1 Could Not Be Written To:
%2

Please Choose Another Folder Or File Name And Save Again</source>
        <extracomment>%1 names the sheet, as &quot;List Of Materials&quot;</extracomment>
        <translation>Tiedostoa (%1) ei voitu kirjoittaa kohteeseen:
%2

Valitse toinen kansio tai tiedostonimi ja tallenna uudelleen</translation>
    </message>
</context>
<context>
    <name>PrintoutLayout</name>
    <message>
        <source>Liftplan</source>
        <translation>Nostojärjestys</translation>
    </message>
    <message>
        <source>%1 Treadles, Tie-Up In The Top Right Corner, Treadling Down The Right</source>
        <translation>%1 poljinta, sidonta oikeassa yläkulmassa, polkeminen oikealla alaspäin</translation>
    </message>
    <message>
        <source>Threading Along The Top: %1 Shafts, %2 Ends; %3: %4 Picks; Rising Shed</source>
        <extracomment>%3 is &quot;Liftplan&quot; or the treadles and where the tie-up and treadling are drawn</extracomment>
        <translation>Niisintä ylhäällä: %1 niisivartta, %2 loimilankaa; %3: %4 kudetta; nouseva viriö</translation>
    </message>
    <message>
        <source>Threading Along The Top: %1 Shafts, %2 Ends; %3: %4 Picks; Sinking Shed</source>
        <translation>Niisintä ylhäällä: %1 niisivartta, %2 loimilankaa; %3: %4 kudetta; laskeva viriö</translation>
    </message>
    <message>
        <source>The Design&apos;s Draft</source>
        <translation>Suunnitelman kudontakaavio</translation>
    </message>
    <message>
        <source>Fabric Preview - %1 - Actual Size</source>
        <translation>Kankaan esikatselu - %1 - todellinen koko</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Loimi</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Kude</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Päivämäärä: %1</translation>
    </message>
    <message>
        <source>Reed Width - %1</source>
        <translation>Pirran leveys - %1</translation>
    </message>
    <message>
        <source>Weft Repeat: </source>
        <translation>Kuderaportti: </translation>
    </message>
    <message>
        <source>Weft Shots / %1: </source>
        <translation>Kudetta / %1: </translation>
    </message>
    <message>
        <source>Warp Waste - %1:</source>
        <translation>Loimihukka - %1:</translation>
    </message>
    <message>
        <source>Warp To Wind - %1: </source>
        <translation>Luotava loimi - %1: </translation>
    </message>
    <message>
        <source>Total Warp Ends: </source>
        <translation>Loimilankoja yhteensä: </translation>
    </message>
    <message>
        <source>Sett - Ends Per %1: </source>
        <translation>Loimitiheys - lankaa / %1: </translation>
    </message>
    <message>
        <source>Wt &amp; Cost For %1 %2</source>
        <extracomment>the weight and cost of the yarns for the woven length: %1 the figure, %2 &quot;Yards&quot; or &quot;Metres&quot;</extracomment>
        <translation>Paino &amp; hinta: %1 %2</translation>
    </message>
</context>
<context>
    <name>ProjectAverages</name>
    <message>
        <source>your %1: %2 over %3 projects</source>
        <extracomment>&quot;your linen, plain weave: 11.5 % over 4 projects&quot;; %1 names the yarn, fibre or weave alike</extracomment>
        <translation>%1 omissa projekteissasi: %2 (%3 projektia)</translation>
    </message>
</context>
<context>
    <name>ProjectLink</name>
    <message>
        <source>The File %1 That Links The Design To Its Project Could Not Be Written (%2)</source>
        <translation>Tiedostoa %1, joka liittää suunnitelman sen projektiin, ei voitu kirjoittaa (%2)</translation>
    </message>
</context>
<context>
    <name>ProjectPhoto</name>
    <message>
        <source>The File %1 Is Not A PNG Or JPEG Picture, So It Was Not Added</source>
        <translation>Tiedosto %1 ei ole PNG- tai JPEG-kuva, joten sitä ei lisätty</translation>
    </message>
    <message>
        <source>The Picture %1 Cannot Be Read (%2), So It Was Not Added</source>
        <translation>Kuvaa %1 ei voi lukea (%2), joten sitä ei lisätty</translation>
    </message>
    <message>
        <source>The Picture %1 Could Not Be Made Ready To Keep (%2), So It Was Not Added</source>
        <translation>Kuvaa %1 ei voitu valmistella tallennettavaksi (%2), joten sitä ei lisätty</translation>
    </message>
</context>
<context>
    <name>ProjectRecord</name>
    <message>
        <source>Width In The Reed</source>
        <translation>Leveys pirrassa</translation>
    </message>
    <message>
        <source>Width In The Reed - Inches</source>
        <translation>Leveys pirrassa - tuumat</translation>
    </message>
    <message>
        <source>Width In The Reed - Centimetres</source>
        <translation>Leveys pirrassa - senttimetrit</translation>
    </message>
    <message>
        <source>Picks Per Inch Measured</source>
        <translation>Mitattu kudetta/tuuma</translation>
    </message>
    <message>
        <source>Picks Per Centimetre Measured</source>
        <translation>Mitattu kudetta/cm</translation>
    </message>
    <message>
        <source>Length Woven Under Tension</source>
        <translation>Kireänä kudottu pituus</translation>
    </message>
    <message>
        <source>Length Woven Under Tension - Inches</source>
        <translation>Kireänä kudottu pituus - tuumat</translation>
    </message>
    <message>
        <source>Length Woven Under Tension - Centimetres</source>
        <translation>Kireänä kudottu pituus - senttimetrit</translation>
    </message>
    <message>
        <source>Width Off The Loom</source>
        <translation>Leveys kangaspuilta leikattuna</translation>
    </message>
    <message>
        <source>Width Off The Loom - Inches</source>
        <translation>Leveys kangaspuilta leikattuna - tuumat</translation>
    </message>
    <message>
        <source>Width Off The Loom - Centimetres</source>
        <translation>Leveys kangaspuilta leikattuna - senttimetrit</translation>
    </message>
    <message>
        <source>Length Off The Loom</source>
        <translation>Pituus kangaspuilta leikattuna</translation>
    </message>
    <message>
        <source>Length Off The Loom - Inches</source>
        <translation>Pituus kangaspuilta leikattuna - tuumat</translation>
    </message>
    <message>
        <source>Length Off The Loom - Centimetres</source>
        <translation>Pituus kangaspuilta leikattuna - senttimetrit</translation>
    </message>
    <message>
        <source>Width After Wet Finishing</source>
        <translation>Leveys märkäviimeistelyn jälkeen</translation>
    </message>
    <message>
        <source>Width After Wet Finishing - Inches</source>
        <translation>Leveys märkäviimeistelyn jälkeen - tuumat</translation>
    </message>
    <message>
        <source>Width After Wet Finishing - Centimetres</source>
        <translation>Leveys märkäviimeistelyn jälkeen - senttimetrit</translation>
    </message>
    <message>
        <source>Length After Wet Finishing</source>
        <translation>Pituus märkäviimeistelyn jälkeen</translation>
    </message>
    <message>
        <source>Length After Wet Finishing - Inches</source>
        <translation>Pituus märkäviimeistelyn jälkeen - tuumat</translation>
    </message>
    <message>
        <source>Length After Wet Finishing - Centimetres</source>
        <translation>Pituus märkäviimeistelyn jälkeen - senttimetrit</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Off The Loom</source>
        <translation>Leikattu kangaspuilta</translation>
    </message>
    <message>
        <source>Warped</source>
        <translation>Luotu</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Suunniteltu</translation>
    </message>
    <message>
        <source>Take-Up In Length</source>
        <translation>Kudonnan kutistuma</translation>
    </message>
    <message>
        <source>Shrinkage In Length</source>
        <translation>Pituuskutistuma</translation>
    </message>
    <message>
        <source>Draw-In In Width</source>
        <translation>Kapeneminen</translation>
    </message>
    <message>
        <source>Shrinkage In Width</source>
        <translation>Leveyskutistuma</translation>
    </message>
    <message>
        <source>The %1 Must Be A Number - &quot;%2&quot; Was Not Stored</source>
        <translation>%1: arvon on oltava luku - &quot;%2&quot; jätettiin tallentamatta</translation>
    </message>
    <message>
        <source>The %1 Cannot Be Negative - Please Measure It Again; &quot;%2&quot; Was Not Stored</source>
        <translation>%1: arvo ei voi olla negatiivinen - mittaa uudelleen; &quot;%2&quot; jätettiin tallentamatta</translation>
    </message>
    <message>
        <source>The %1 Must Be Greater Than 0 - Leave The Box Blank When It Was Not Measured</source>
        <translation>%1: arvon on oltava suurempi kuin 0 - jätä ruutu tyhjäksi, jos sitä ei mitattu</translation>
    </message>
    <message>
        <source>The %1 (%2 %3) Is Larger Than The %4 (%5 %3). %6 Please Check Both; Nothing Was Stored.</source>
        <translation>%1 (%2 %3) on suurempi kuin %4 (%5 %3). %6 Tarkista molemmat; mitään ei tallennettu.</translation>
    </message>
    <message>
        <source>Planned Width In The Reed</source>
        <translation>Suunniteltu leveys pirrassa</translation>
    </message>
    <message>
        <source>A Cloth Cannot Come Out Wider Than It Was Sleyed.</source>
        <translation>Kangas ei voi tulla leveämmäksi kuin se oli pirrassa.</translation>
    </message>
    <message>
        <source>A Cloth Cannot Come Out Longer Than It Was Woven.</source>
        <translation>Kangas ei voi tulla pidemmäksi kuin se kudottiin.</translation>
    </message>
    <message>
        <source>The Set Aside Of %1 Takes The %2 Of It, From 0 Up, Like 0.25 - &quot;%3&quot; Was Not Stored</source>
        <translation>Langan %1 varattu määrä annetaan yksikkönä %2, 0 tai enemmän, esimerkiksi 0.25 - &quot;%3&quot; jätettiin tallentamatta</translation>
    </message>
    <message>
        <source>The Left Of %1 Takes The %2 Of It, From 0 Up, Like 0.25 - &quot;%3&quot; Was Not Stored</source>
        <translation>Langan %1 jäljelle jäänyt määrä annetaan yksikkönä %2, 0 tai enemmän, esimerkiksi 0.25 - &quot;%3&quot; jätettiin tallentamatta</translation>
    </message>
    <message>
        <source>More Of %1 Is Left (%2 %4) Than Was Set Aside For The Cloth (%3 %4) - Please Check Both; Nothing Was Stored</source>
        <translation>Lankaa %1 jäi enemmän (%2 %4) kuin kangasta varten varattiin (%3 %4) - tarkista molemmat; mitään ei tallennettu</translation>
    </message>
</context>
<context>
    <name>ProjectSheet</name>
    <message>
        <source>%1 per %2</source>
        <extracomment>a figure per length unit on the project sheet: &quot;12 per in&quot;</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>The Plan (From The Planner)</source>
        <translation>Suunnitelma (suunnittelijasta)</translation>
    </message>
    <message>
        <source>The Plan (From The Construction)</source>
        <translation>Suunnitelma (rakenteesta)</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Kappaleet</translation>
    </message>
    <message>
        <source>Finished Size Of One Piece</source>
        <translation>Yhden kappaleen valmis koko</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Hem Or Fringe / Sampling / Loom Waste</source>
        <translation>Päärme tai hapsut / koekudonta / loimihukka</translation>
    </message>
    <message>
        <source>Width In The Reed</source>
        <translation>Leveys pirrassa</translation>
    </message>
    <message>
        <source>Length To Weave</source>
        <translation>Kudottava pituus</translation>
    </message>
    <message>
        <source>Sett / Picks</source>
        <translation>Loimitiheys / kudetiheys</translation>
    </message>
    <message>
        <source>Project: %1</source>
        <translation>Projekti: %1</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Vaihe</translation>
    </message>
    <message>
        <source>Weave</source>
        <translation>Sidos</translation>
    </message>
    <message>
        <source>Planned / Warped</source>
        <translation>Suunniteltu / luotu</translation>
    </message>
    <message>
        <source>Off The Loom / Finished</source>
        <translation>Leikattu / valmis</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Mitattu</translation>
    </message>
    <message>
        <source>Picks Measured</source>
        <translation>Mitattu kudetiheys</translation>
    </message>
    <message>
        <source>Length Woven Under Tension</source>
        <translation>Kireänä kudottu pituus</translation>
    </message>
    <message>
        <source>Off The Loom, Relaxed</source>
        <translation>Leikattu kangaspuilta, levännyt</translation>
    </message>
    <message>
        <source>%1 wide, %2 long</source>
        <translation>%1 leveä, %2 pitkä</translation>
    </message>
    <message>
        <source>After Wet Finishing</source>
        <translation>Märkäviimeistelyn jälkeen</translation>
    </message>
    <message>
        <source>Real Figures</source>
        <translation>Todelliset luvut</translation>
    </message>
    <message>
        <source>Planned</source>
        <extracomment>column headings of the real figures</extracomment>
        <translation>Suunniteltu</translation>
    </message>
    <message>
        <source>Real</source>
        <translation>Todellinen</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Ero</translation>
    </message>
    <message>
        <source>Yarns</source>
        <translation>Langat</translation>
    </message>
    <message>
        <source>Bill Asked</source>
        <extracomment>column headings of the yarns&apos; weights</extracomment>
        <translation>Luettelon määrä</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Käytetty</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Jäljellä</translation>
    </message>
    <message>
        <source>Warp: %1</source>
        <translation>Loimi: %1</translation>
    </message>
    <message>
        <source>Weft: %1</source>
        <translation>Kude: %1</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Muistiinpanot</translation>
    </message>
</context>
<context>
    <name>ProjectStore</name>
    <message>
        <source>The yarn bank copied to holds project records of its own</source>
        <translation>Lankapankissa, johon kopioitiin, on jo omia projektipäiväkirjoja</translation>
    </message>
    <message>
        <source>Someone Else Deleted This Project Since You Read It, So Nothing Was Saved.

Your Figures Are Still In The Window: Save Again To Keep Them As A New Record.</source>
        <translation>Joku muu poisti tämän projektin sen jälkeen, kun luit sen, joten mitään ei tallennettu.

Lukusi ovat yhä ikkunassa: tallenna uudelleen, niin ne säilyvät uutena päiväkirjana.</translation>
    </message>
    <message>
        <source>Someone Else Changed The Project &quot;%1&quot; Since You Read It, So Nothing Was Saved.

Please Close The Record, Open It Again To See Their Figures, And Enter Yours Again If They Are Still Right.</source>
        <translation>Joku muu muutti projektia &quot;%1&quot; sen jälkeen, kun luit sen, joten mitään ei tallennettu.

Sulje päiväkirja, avaa se uudelleen nähdäksesi toisen käyttäjän luvut ja anna omasi uudelleen, jos ne ovat yhä oikein.</translation>
    </message>
</context>
<context>
    <name>PutUpStore</name>
    <message>
        <source>%1 cone of %2</source>
        <translation>%1 kartio, %2</translation>
    </message>
    <message>
        <source>%1 cones of %2</source>
        <translation>%1 kartiota, %2</translation>
    </message>
    <message>
        <source>%1 skein of %2</source>
        <translation>%1 vyyhti, %2</translation>
    </message>
    <message>
        <source>%1 skeins of %2</source>
        <translation>%1 vyyhteä, %2</translation>
    </message>
    <message>
        <source>%1 tube of %2</source>
        <translation>%1 hylsy, %2</translation>
    </message>
    <message>
        <source>%1 tubes of %2</source>
        <translation>%1 hylsyä, %2</translation>
    </message>
    <message>
        <source>The &quot;Put-Up&quot; Box Takes The Weight Of One Cone, Skein Or Tube As The Yarn Is Sold, With Its Unit, Like 250 g cone, 1 lb skein Or 8 oz tube, From 1 g To 100 lb - &quot;%1&quot; Was Not Stored</source>
        <extracomment>the examples 250 g cone, 1 lb skein and 8 oz tube are typed as shown: the box takes these words</extracomment>
        <translation>&quot;Pakkaus&quot;-ruutuun kirjoitetaan yhden myytävän kartion, vyyhdin tai hylsyn paino yksikköineen, esimerkiksi 250 g cone, 1 lb skein tai 8 oz tube, 1 g - 100 lb - &quot;%1&quot; jätettiin tallentamatta</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Näyttää komentorivin valitsimien ohjeen.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Näyttää ohjeen Qt:n omine valitsimineen.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Käyttö: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[valitsimet]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Valitsimet:</translation>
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
        <translation>&amp;Peruuta</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Näytä tiedot...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Piilota tiedot...</translation>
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
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Kyllä</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ei</translation>
    </message>
</context>
<context>
    <name>RecordSet</name>
    <message>
        <source>The file %1 is not a yarn database: %2</source>
        <translation>Tiedosto %1 ei ole lankatietokanta: %2</translation>
    </message>
    <message>
        <source>The Table %1 Could Not Be Read.</source>
        <extracomment>%1 is the table&apos;s stored name, Yarns or Suppliers</extracomment>
        <translation>Taulua %1 ei voitu lukea.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server Cannot Be Reached, So %1. Anything You Typed Is Still On Screen; Try Again When The Server Is Back, And The Program Will Connect Again.</source>
        <extracomment>%1 is what did not happen, such as &quot;The Yarn Was Not Saved&quot;</extracomment>
        <translation>Lankapankin palvelimeen ei saada yhteyttä: %1. Kaikki kirjoittamasi on yhä näytöllä; yritä uudelleen, kun palvelin on taas käytettävissä, niin ohjelma muodostaa yhteyden uudelleen.</translation>
    </message>
</context>
<context>
    <name>RecoveryFile</name>
    <message>
        <source>Untitled</source>
        <extracomment>the name of a design not yet saved</extracomment>
        <translation>Nimetön</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Kansiota %1 ei voitu luoda.</translation>
    </message>
    <message>
        <source>The recovery file in %1 could not be locked.</source>
        <translation>Kansion %1 palautustiedostoa ei voitu lukita.</translation>
    </message>
</context>
<context>
    <name>ServerLocation</name>
    <message>
        <source>A Yarn Bank Server Is Given As postgresql://user@host:5432/database; &quot;%1&quot; Does Not Start With postgresql://.</source>
        <translation>Lankapankin palvelin annetaan muodossa postgresql://user@host:5432/database; &quot;%1&quot; ei ala postgresql://.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; Is Not A Connection Address The Program Can Read: %2</source>
        <translation>&quot;%1&quot; ei ole yhteysosoite, jonka ohjelma osaa lukea: %2</translation>
    </message>
    <message>
        <source>The Address Holds A Password, Which Is Refused: A Password On The Command Line Can Be Read By Others And Stays In The Shell&apos;s History. Leave It Out; The Program Takes It From ~/.pgpass Or Asks For It Once.</source>
        <translation>Osoitteessa on salasana, eikä sitä hyväksytä: komentorivillä annetun salasanan voivat muut lukea, ja se jää komentotulkin historiaan. Jätä se pois; ohjelma ottaa sen tiedostosta ~/.pgpass tai kysyy sitä kerran.</translation>
    </message>
    <message>
        <source>The Address &quot;%1&quot; Needs A User, A Host And A Database, As In postgresql://weaver@studio:5432/yarnbank.</source>
        <translation>Osoitteessa &quot;%1&quot; on oltava käyttäjä, palvelin ja tietokanta, kuten postgresql://weaver@studio:5432/yarnbank.</translation>
    </message>
    <message>
        <source>The Address Has A Setting &quot;%1&quot; The Program Does Not Use; Only sslmode Can Be Given.</source>
        <translation>Osoitteessa on asetus &quot;%1&quot;, jota ohjelma ei käytä; vain sslmode voidaan antaa.</translation>
    </message>
    <message>
        <source>The TLS Choice &quot;%1&quot; Is Not One Of %2.</source>
        <translation>TLS-valinta &quot;%1&quot; ei ole mikään näistä: %2.</translation>
    </message>
    <message>
        <source>%1 (port %2)</source>
        <extracomment>a server: its host name and its port</extracomment>
        <translation>%1 (portti %2)</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Answered: Everything Is In Order.</source>
        <translation>Lankapankin palvelin %1 vastasi: kaikki on kunnossa.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Cannot Be Reached. Check That The Server Is Running And That The Host Name And Port Are Right, Then Try Again.</source>
        <translation>Lankapankin palvelimeen %1 ei saada yhteyttä. Tarkista, että palvelin on käynnissä ja että palvelimen nimi ja portti ovat oikein, ja yritä sitten uudelleen.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Needs A Password For %2, And None Was Given.</source>
        <translation>Lankapankin palvelin %1 vaatii käyttäjälle %2 salasanan, eikä sitä annettu.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Did Not Accept The User Name %2 With That Password. Check Both And Try Again.</source>
        <translation>Lankapankin palvelin %1 ei hyväksynyt käyttäjänimeä %2 tällä salasanalla. Tarkista molemmat ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Has No Database Named %2. Check The Name, Or Ask The Studio&apos;s Administrator To Create It.</source>
        <translation>Lankapankin palvelimella %1 ei ole tietokantaa nimeltä %2. Tarkista nimi tai pyydä ylläpitäjää luomaan se.</translation>
    </message>
    <message>
        <source>The Database %1 On %2 Is Not A Yarn Bank: %3 It Has Been Left Exactly As It Is; Choose Another Database.</source>
        <translation>Palvelimen %2 tietokanta %1 ei ole lankapankki: %3 Se on jätetty täsmälleen ennalleen; valitse toinen tietokanta.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Does Not Offer TLS, But The Connection Requires It. Ask The Administrator To Turn On TLS, Or Choose &quot;prefer&quot; Or &quot;disable&quot; On A Trusted Network.</source>
        <translation>Lankapankin palvelin %1 ei tarjoa TLS:ää, mutta yhteys vaatii sen. Pyydä ylläpitäjää ottamaan TLS käyttöön tai valitse luotetussa verkossa &quot;prefer&quot; tai &quot;disable&quot;.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Refused The Connection: %2</source>
        <translation>Lankapankin palvelin %1 hylkäsi yhteyden: %2</translation>
    </message>
    <message>
        <source>The database holds no yarn bank yet.</source>
        <translation>Tietokannassa ei ole vielä lankapankkia.</translation>
    </message>
    <message>
        <source>It holds tables that are not a yarn bank&apos;s: %1.</source>
        <translation>Siinä on tauluja, jotka eivät kuulu lankapankkiin: %1.</translation>
    </message>
    <message>
        <source>It holds the tables %1, but not Yarns and Suppliers.</source>
        <translation>Siinä on taulut %1, mutta ei tauluja Yarns ja Suppliers.</translation>
    </message>
    <message>
        <source>The table %1 does not have the column &quot;%2&quot; in its place.</source>
        <translation>Taulun %1 sarake &quot;%2&quot; ei ole paikallaan.</translation>
    </message>
    <message>
        <source>Password For %1 On The Yarn Bank Server %2 (Database %3):</source>
        <translation>Käyttäjän %1 salasana lankapankin palvelimella %2 (tietokanta %3):</translation>
    </message>
    <message>
        <source>Yarn Bank Server Password</source>
        <translation>Lankapankin palvelimen salasana</translation>
    </message>
    <message>
        <source>This Computer&apos;s Yarn Bank %1 Cannot Be Read: %2</source>
        <translation>Tämän tietokoneen lankapankkia %1 ei voi lukea: %2</translation>
    </message>
    <message>
        <source>The Yarn Swatches In This Computer&apos;s Yarn Bank %1 Cannot Be Read, So Nothing Was Copied: %2</source>
        <translation>Tämän tietokoneen lankapankin %1 värinäytteitä ei voi lukea, joten mitään ei kopioitu: %2</translation>
    </message>
    <message>
        <source>The Quantities On Hand In This Computer&apos;s Yarn Bank %1 Cannot Be Read, So Nothing Was Copied: %2</source>
        <translation>Tämän tietokoneen lankapankin %1 varastomääriä ei voi lukea, joten mitään ei kopioitu: %2</translation>
    </message>
    <message>
        <source>The Put-Ups Of The Yarns In This Computer&apos;s Yarn Bank %1 Cannot Be Read, So Nothing Was Copied: %2</source>
        <translation>Tämän tietokoneen lankapankin %1 lankojen pakkauksia ei voi lukea, joten mitään ei kopioitu: %2</translation>
    </message>
    <message>
        <source>The Yarn Bank Server Cannot Be Reached, So Nothing Was Copied. Try Again When It Is Back.</source>
        <translation>Lankapankin palvelimeen ei saada yhteyttä, joten mitään ei kopioitu. Yritä uudelleen, kun se on taas käytettävissä.</translation>
    </message>
    <message>
        <source>The Server&apos;s Database Is Not A Yarn Bank, So Nothing Was Copied: %1</source>
        <translation>Palvelimen tietokanta ei ole lankapankki, joten mitään ei kopioitu: %1</translation>
    </message>
    <message>
        <source>Nothing Was Copied: The Server Refused The Copy (%1).</source>
        <translation>Mitään ei kopioitu: palvelin hylkäsi kopioinnin (%1).</translation>
    </message>
    <message>
        <source>Nothing Was Copied: %1</source>
        <translation>Mitään ei kopioitu: %1</translation>
    </message>
    <message>
        <source>The Shared Yarn Bank Already Holds %1 Yarns And %2 Suppliers, So Nothing Was Copied: A Copy Goes Only Into An Empty Yarn Bank, So That No One&apos;s Yarns Are Mixed Or Overwritten.</source>
        <translation>Jaetussa lankapankissa on jo %1 lankaa ja %2 toimittajaa, joten mitään ei kopioitu: kopio tehdään vain tyhjään lankapankkiin, jotta kenenkään langat eivät sekoitu tai korvaudu.</translation>
    </message>
    <message>
        <source>a quantity on hand was already there</source>
        <translation>varastomäärä oli jo siellä</translation>
    </message>
    <message>
        <source>%1 Yarns And %2 Suppliers Were Copied To The Shared Yarn Bank.</source>
        <translation>Jaettuun lankapankkiin kopioitiin %1 lankaa ja %2 toimittajaa.</translation>
    </message>
    <message>
        <source>%1 Yarns, %2 Suppliers And %3 Swatches Were Copied To The Shared Yarn Bank.</source>
        <translation>Jaettuun lankapankkiin kopioitiin %1 lankaa, %2 toimittajaa ja %3 värinäytettä.</translation>
    </message>
</context>
<context>
    <name>ShownFigures</name>
    <message>
        <source>Centimetres</source>
        <translation>senttimetrit</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>tuumat</translation>
    </message>
    <message>
        <source>Centimetre</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>tuuma</translation>
    </message>
    <message>
        <source>Metre</source>
        <translation>metri</translation>
    </message>
    <message>
        <source>Yard</source>
        <translation>jaardi</translation>
    </message>
    <message>
        <source>Kilogram</source>
        <translation>kilogramma</translation>
    </message>
    <message>
        <source>Pound</source>
        <translation>pauna</translation>
    </message>
    <message>
        <source>Metres Per Kilogram</source>
        <translation>metriä/kg</translation>
    </message>
    <message>
        <source>Yards Per Pound</source>
        <translation>jaardia/pauna</translation>
    </message>
</context>
<context>
    <name>StashActions</name>
    <message>
        <source>Yarn %1</source>
        <translation>Lanka %1</translation>
    </message>
    <message>
        <source>The Quantities On Hand Could Not Be Stored (%1), So Nothing Was Changed.</source>
        <translation>Varastomääriä ei voitu tallentaa (%1), joten mitään ei muutettu.</translation>
    </message>
    <message>
        <source>The Quantities On Hand Could Not Be Read From The Yarn Bank (%1).</source>
        <translation>Varastomääriä ei voitu lukea lankapankista (%1).</translation>
    </message>
    <message>
        <source>The Put-Ups Of The Yarns Could Not Be Read From The Yarn Bank (%1).</source>
        <translation>Lankojen pakkauksia ei voitu lukea lankapankista (%1).</translation>
    </message>
    <message>
        <source>Shopping List</source>
        <translation>Ostoslista</translation>
    </message>
    <message>
        <source>The Suppliers Could Not Be Read From The Yarn Bank (%1).</source>
        <translation>Toimittajia ei voitu lukea lankapankista (%1).</translation>
    </message>
    <message>
        <source>Stash Report</source>
        <translation>Lankavaraston raportti</translation>
    </message>
    <message>
        <source>The Stash Could Not Be Read From The Yarn Bank (%1).</source>
        <translation>Lankavarastoa ei voitu lukea lankapankista (%1).</translation>
    </message>
    <message>
        <source>S&amp;hopping List…</source>
        <translation>Os&amp;toslista…</translation>
    </message>
    <message>
        <source>S&amp;tash Report…</source>
        <translation>Lankavaraston &amp;raportti…</translation>
    </message>
    <message>
        <source>Nothing Was Taken From The Stash: %1</source>
        <translation>Lankavarastosta ei otettu mitään: %1</translation>
    </message>
    <message>
        <source>Nothing Was Taken From The Stash: No Quantity On Hand Is Recorded For The Yarns Of This Cloth. Enter What You Have On The Yarn Bank Page, In &quot;On Hand&quot;.</source>
        <translation>Lankavarastosta ei otettu mitään: tämän kankaan langoille ei ole kirjattu varastomäärää. Kirjaa, mitä sinulla on, lankapankin sivulle kohtaan &quot;Varastossa&quot;.</translation>
    </message>
    <message>
        <source>Take These From The Stash For %1?

%2</source>
        <translation>Otetaanko nämä lankavarastosta kankaaseen %1?

%2</translation>
    </message>
    <message>
        <source>

There Is Not Enough Of These, So They Will Stop At 0:
%1</source>
        <translation>

Näitä ei ole tarpeeksi, joten niiden määrä jää nollaan:
%1</translation>
    </message>
    <message>
        <source>

No Quantity Is Recorded For These, So Nothing Is Taken:
%1</source>
        <translation>

Näille ei ole kirjattu määrää, joten niistä ei oteta mitään:
%1</translation>
    </message>
    <message>
        <source>Taken From The Stash. These Stopped At 0, So You Will Need More:
%1

Edit &gt; Undo Puts The Quantities Back.</source>
        <translation>Otettu lankavarastosta. Näiden määrä jäi nollaan, joten tarvitset lisää:
%1

Muokkaa &gt; Kumoa palauttaa määrät.</translation>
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
        <translation>Ostettava +%1%</translation>
    </message>
    <message>
        <source>To Buy</source>
        <translation>Ostettava</translation>
    </message>
    <message>
        <source>Too Large To Compute - Please Enter Fewer &quot;Metres Woven&quot;</source>
        <translation>Liian suuri laskettavaksi - anna pienempi luku kohtaan &quot;Kudotut metrit&quot;</translation>
    </message>
    <message>
        <source>Too Large To Compute - Please Enter Fewer &quot;Yards Woven&quot;</source>
        <translation>Liian suuri laskettavaksi - anna pienempi luku kohtaan &quot;Kudotut jaardit&quot;</translation>
    </message>
    <message>
        <source>Yarn Needed For %1</source>
        <extracomment>%1 is a length of cloth with its unit, as &quot;10 Yards&quot;</extracomment>
        <translation>Lankaa tarvitaan: %1</translation>
    </message>
    <message>
        <source>Yarn</source>
        <translation>Lanka</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Väri</translation>
    </message>
    <message>
        <source>Needed</source>
        <translation>Tarvitaan</translation>
    </message>
    <message>
        <source>On Hand</source>
        <translation>Varastossa</translation>
    </message>
    <message>
        <source>Put-Ups To Buy</source>
        <translation>Ostettavat pakkaukset</translation>
    </message>
    <message>
        <source>Cost To Buy</source>
        <translation>Ostohinta</translation>
    </message>
    <message>
        <source>Total To Buy:</source>
        <translation>Ostettavaa yhteensä:</translation>
    </message>
    <message>
        <source>Shopping List</source>
        <translation>Ostoslista</translation>
    </message>
    <message>
        <source>Put-Ups</source>
        <translation>Pakkaukset</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Hinta</translation>
    </message>
    <message>
        <source>Phone: %1</source>
        <translation>Puhelin: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>Sähköposti: %1</translation>
    </message>
    <message>
        <source>Total For %1:</source>
        <translation>Yhteensä, %1:</translation>
    </message>
    <message>
        <source>Stash Report</source>
        <translation>Lankavaraston raportti</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Arvo</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Toimittaja</translation>
    </message>
    <message>
        <source>Counted</source>
        <extracomment>column heading: the day the yarn on hand was last counted</extracomment>
        <translation>Laskettu</translation>
    </message>
    <message>
        <source>Total Value:</source>
        <translation>Kokonaisarvo:</translation>
    </message>
    <message>
        <source>No Supplier Recorded</source>
        <translation>Ei kirjattua toimittajaa</translation>
    </message>
</context>
<context>
    <name>StashPrint</name>
    <message>
        <source>Date: %1</source>
        <translation>Päivämäärä: %1</translation>
    </message>
</context>
<context>
    <name>StashStore</name>
    <message>
        <source>Someone Else Changed The Quantity On Hand Of %1 Since You Read It, So Nothing Was Saved.

Their Quantity Now: %2

Please Look At It And Enter Yours Again If It Is Still Right.</source>
        <translation>Joku muu muutti langan %1 varastomäärää sen jälkeen, kun luit sen, joten mitään ei tallennettu.

Toisen käyttäjän määrä nyt: %2

Tarkista se ja anna omasi uudelleen, jos se on yhä oikein.</translation>
    </message>
    <message>
        <source>None Recorded</source>
        <translation>Ei kirjattu</translation>
    </message>
    <message>
        <source>On Hand - Grams</source>
        <translation>Varastossa - grammat</translation>
    </message>
    <message>
        <source>On Hand - Ounces</source>
        <translation>Varastossa - unssit</translation>
    </message>
    <message>
        <source>On Hand - Kilograms</source>
        <translation>Varastossa - kilogrammat</translation>
    </message>
    <message>
        <source>On Hand - Pounds</source>
        <translation>Varastossa - paunat</translation>
    </message>
    <message>
        <source>The &quot;On Hand&quot; Box Takes The Grams You Have Of This Yarn, From 0 To %1, Like %2 - &quot;%3&quot; Was Not Stored</source>
        <translation>&quot;Varastossa&quot;-ruutuun kirjoitetaan, montako grammaa sinulla on tätä lankaa, 0 - %1, esimerkiksi %2 - &quot;%3&quot; jätettiin tallentamatta</translation>
    </message>
    <message>
        <source>The &quot;On Hand&quot; Box Takes The Ounces You Have Of This Yarn, From 0 To %1, Like %2 - &quot;%3&quot; Was Not Stored</source>
        <translation>&quot;Varastossa&quot;-ruutuun kirjoitetaan, montako unssia sinulla on tätä lankaa, 0 - %1, esimerkiksi %2 - &quot;%3&quot; jätettiin tallentamatta</translation>
    </message>
    <message>
        <source>The &quot;On Hand&quot; Box Takes The Kilograms You Have Of This Yarn, From 0 To %1, Like %2 - &quot;%3&quot; Was Not Stored</source>
        <translation>&quot;Varastossa&quot;-ruutuun kirjoitetaan, montako kilogrammaa sinulla on tätä lankaa, 0 - %1, esimerkiksi %2 - &quot;%3&quot; jätettiin tallentamatta</translation>
    </message>
    <message>
        <source>The &quot;On Hand&quot; Box Takes The Pounds You Have Of This Yarn, From 0 To %1, Like %2 - &quot;%3&quot; Was Not Stored</source>
        <translation>&quot;Varastossa&quot;-ruutuun kirjoitetaan, montako paunaa sinulla on tätä lankaa, 0 - %1, esimerkiksi %2 - &quot;%3&quot; jätettiin tallentamatta</translation>
    </message>
    <message>
        <source>The Quantity On Hand Could Not Be Stored (%1) - Please Type It Again</source>
        <translation>Varastomäärää ei voitu tallentaa (%1) - kirjoita se uudelleen</translation>
    </message>
</context>
<context>
    <name>StoredRows</name>
    <message>
        <source>No yarn database has been chosen.</source>
        <translation>Lankatietokantaa ei ole valittu.</translation>
    </message>
    <message>
        <source>The yarn database %1 is missing.</source>
        <translation>Lankatietokanta %1 puuttuu.</translation>
    </message>
    <message>
        <source>No Supplier Could Be Read</source>
        <translation>yhtään toimittajaa ei voitu lukea</translation>
    </message>
    <message>
        <source>No Yarn Could Be Read</source>
        <translation>yhtään lankaa ei voitu lukea</translation>
    </message>
    <message>
        <source>The yarn database %1 cannot be opened: %2</source>
        <translation>Lankatietokantaa %1 ei voi avata: %2</translation>
    </message>
    <message>
        <source>The Table %1 Could Not Be Read.</source>
        <extracomment>%1 is the table&apos;s stored name, Yarns or Suppliers</extracomment>
        <translation>Taulua %1 ei voitu lukea.</translation>
    </message>
    <message>
        <source>The file %1 is not a yarn database: its table Yarns has too few columns.</source>
        <translation>Tiedosto %1 ei ole lankatietokanta: sen taulussa Yarns on liian vähän sarakkeita.</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Grams</source>
        <translation>grammat</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>unssit</translation>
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
        <translation>kilogrammat</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>paunat</translation>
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
        <translation>metrit</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>jaardit</translation>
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
        <translation>Loimessa on jo 30 lankaa - poista yksi, ennen kuin lisäät uuden</translation>
    </message>
    <message>
        <source>This Yarn Has A Yield Of 0 %1 - Please Correct Its Yield In The Yarn Information First</source>
        <translation>Tämän langan juoksevuus on 0 %1 - korjaa ensin sen juoksevuus lankatiedoissa</translation>
    </message>
    <message>
        <source>The Length Of Warp Is 0 - Please Enter The &quot;%1 Woven&quot; On The List Of Materials Page, Or Start Again With Make New Fabric (Which Clears Every Yarn Of This Design)</source>
        <translation>Loimen pituus on 0 - anna &quot;Kudotut %1&quot; materiaaliluettelon sivulla tai aloita alusta valinnalla Uusi kangas (joka tyhjentää tämän suunnitelman kaikki langat)</translation>
    </message>
    <message>
        <source>The Ends Of The Pattern Repeat Would Come To More Than A Whole Number From -32768 To 32767 Can Hold - Please Enter Fewer Ends</source>
        <translation>Raportin loimilankoja tulisi enemmän kuin kokonaislukuun väliltä -32768 - 32767 mahtuu - anna vähemmän loimilankoja</translation>
    </message>
    <message>
        <source>The Ends Times The Number Of Repeats Come To More Than A Whole Number From -32768 To 32767 Can Hold - Please Enter Fewer Ends</source>
        <translation>Loimilankojen ja raporttien määrän tulo on enemmän kuin kokonaislukuun väliltä -32768 - 32767 mahtuu - anna vähemmän loimilankoja</translation>
    </message>
    <message>
        <source>The Figures Of This Yarn Are Too Large To Compute - Please Check The Construction Of The Fabric</source>
        <translation>Tämän langan luvut ovat liian suuria laskettaviksi - tarkista kankaan rakenne</translation>
    </message>
    <message>
        <source>Removing This Yarn Would Leave More Ends In The Pattern Repeat Than A Whole Number From -32768 To 32767 Can Hold - Please Remove Another Yarn First</source>
        <translation>Jos tämä lanka poistetaan, raporttiin jää enemmän loimilankoja kuin kokonaislukuun väliltä -32768 - 32767 mahtuu - poista ensin toinen lanka</translation>
    </message>
    <message>
        <source>Please Enter Number Of Ends In Text Box</source>
        <translation>Kirjoita loimilankojen määrä ruutuun</translation>
    </message>
    <message>
        <source>Need To Enter Number</source>
        <translation>Anna luku</translation>
    </message>
    <message>
        <source>Please Select A Yarn From The List Before Adding It</source>
        <translation>Valitse lanka listasta, ennen kuin lisäät sen</translation>
    </message>
    <message>
        <source>Please Enter A Number Of Ends From -32768 To 32767</source>
        <translation>Anna loimilankojen määrä väliltä -32768 - 32767</translation>
    </message>
</context>
<context>
    <name>WeftOperations</name>
    <message>
        <source>The Weft Already Holds 30 Yarns - Please Remove One Before Adding Another</source>
        <translation>Kuteessa on jo 30 lankaa - poista yksi, ennen kuin lisäät uuden</translation>
    </message>
    <message>
        <source>The Weft Pattern Repeat Is 0 - Please Enter The Shots Of One Weft Repeat With &quot;Change Weft Repeat&quot; First</source>
        <translation>Kuderaportti on 0 - anna ensin yhden kuderaportin kuteet valinnalla &quot;Muuta kuderaporttia&quot;</translation>
    </message>
    <message>
        <source>This Yarn Has A Yield Of 0 %1 - Please Correct Its Yield In The Yarn Information First</source>
        <translation>Tämän langan juoksevuus on 0 %1 - korjaa ensin sen juoksevuus lankatiedoissa</translation>
    </message>
    <message>
        <source>The Figures Of This Yarn Are Too Large To Compute - Please Check The Construction Of The Fabric</source>
        <translation>Tämän langan luvut ovat liian suuria laskettaviksi - tarkista kankaan rakenne</translation>
    </message>
    <message>
        <source>Please Enter Number Of Weft Shots In Text Box</source>
        <translation>Kirjoita kuteiden määrä ruutuun</translation>
    </message>
    <message>
        <source>Need To Enter Number</source>
        <translation>Anna luku</translation>
    </message>
    <message>
        <source>Please Select A Yarn From The List Before Adding It</source>
        <translation>Valitse lanka listasta, ennen kuin lisäät sen</translation>
    </message>
    <message>
        <source>Please Enter A Number Of Weft Shots From -32768 To 32767</source>
        <translation>Anna kuteiden määrä väliltä -32768 - 32767</translation>
    </message>
    <message>
        <source>Enter New Reed Width In Centimetres</source>
        <translation>Anna uusi pirran leveys senttimetreinä</translation>
    </message>
    <message>
        <source>Current Reed Width = %1 cm</source>
        <translation>Nykyinen pirran leveys = %1 cm</translation>
    </message>
    <message>
        <source>Enter New Shots / Centimetre</source>
        <translation>Anna uusi kudetta / cm</translation>
    </message>
    <message>
        <source>Current Weft Shots / Centimetre = %1</source>
        <translation>Nykyinen kudetta / cm = %1</translation>
    </message>
    <message>
        <source>Enter New Reed Width</source>
        <translation>Anna uusi pirran leveys</translation>
    </message>
    <message>
        <source>Current Reed Width = %1</source>
        <translation>Nykyinen pirran leveys = %1</translation>
    </message>
    <message>
        <source>Enter New Pattern Repeat</source>
        <translation>Anna uusi raportti</translation>
    </message>
    <message>
        <source>Current Pattern Repeat = %1</source>
        <translation>Nykyinen raportti = %1</translation>
    </message>
    <message>
        <source>Enter New Shots / Inch</source>
        <translation>Anna uusi kudetta / tuuma</translation>
    </message>
    <message>
        <source>Current Weft Shots / Inch = %1</source>
        <translation>Nykyinen kudetta / tuuma = %1</translation>
    </message>
    <message>
        <source>The Reed Width Is 0, So The Weft Yarns Cannot Be Rescaled To A New One - Please Remove The Weft Yarns (Double-Click Each Row), Then Change The Reed Width And Add Them Again</source>
        <translation>Pirran leveys on 0, joten kudelankoja ei voi mitoittaa uudelleen - poista kudelangat (kaksoisnapsauta kutakin riviä), muuta sitten pirran leveyttä ja lisää langat uudelleen</translation>
    </message>
    <message>
        <source>The Weft Pattern Repeat Is 0, So The Weft Yarns Cannot Be Rescaled To A New One - Please Remove The Weft Yarns (Double-Click Each Row), Then Change The Weft Repeat And Add Them Again</source>
        <translation>Kuderaportti on 0, joten kudelankoja ei voi mitoittaa uudelleen - poista kudelangat (kaksoisnapsauta kutakin riviä), muuta sitten kuderaporttia ja lisää langat uudelleen</translation>
    </message>
    <message>
        <source>The Weft Shots / %1 Are 0, So The Weft Yarns Cannot Be Rescaled To A New Value - Please Remove The Weft Yarns (Double-Click Each Row), Then Change The Weft Shots / %1 And Add Them Again</source>
        <translation>Kudetta / %1 on 0, joten kudelankoja ei voi mitoittaa uudelleen - poista kudelangat (kaksoisnapsauta kutakin riviä), muuta sitten kudetta / %1 ja lisää langat uudelleen</translation>
    </message>
    <message>
        <source>That Value Makes The Weft Figures Too Large To Compute - Please Enter Another</source>
        <translation>Tällä arvolla kuteen luvut ovat liian suuria laskettaviksi - anna toinen arvo</translation>
    </message>
    <message>
        <source>Total Weft Shots (%1 ) Has To Equal Pattern Repeat (%2 )<byte value="xd"/>
Adjust Pattern Repeat Or Add Weft Yarns</source>
        <translation>Kuteiden määrän yhteensä (%1 ) on oltava sama kuin raportin (%2 )<byte value="xd"/>
Muuta raporttia tai lisää kudelankoja</translation>
    </message>
    <message>
        <source>Total Weft Shots (%1 ) Has To Equal Pattern Repeat (%2 )<byte value="xd"/>
Adjust Pattern Repeat Or Subtract Weft Yarns</source>
        <translation>Kuteiden määrän yhteensä (%1 ) on oltava sama kuin raportin (%2 )<byte value="xd"/>
Muuta raporttia tai vähennä kudelankoja</translation>
    </message>
</context>
<context>
    <name>WifReader</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Rivi %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a end number.</source>
        <translation>&quot;%1&quot; kohdassa [%2] ei ole loimilangan numero.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a pick number.</source>
        <translation>&quot;%1&quot; kohdassa [%2] ei ole kuteen numero.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a treadle number.</source>
        <translation>&quot;%1&quot; kohdassa [%2] ei ole polkimen numero.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a colour number.</source>
        <translation>&quot;%1&quot; kohdassa [%2] ei ole värin numero.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a yarn number.</source>
        <translation>&quot;%1&quot; kohdassa [%2] ei ole langan numero.</translation>
    </message>
    <message>
        <source>End %1 is past the %2 the draft has.</source>
        <translation>Loimilanka %1 on kudontakaavion %2 loimilangan jälkeen.</translation>
    </message>
    <message>
        <source>Pick %1 is past the %2 the draft has.</source>
        <translation>Kude %1 on kudontakaavion %2 kuteen jälkeen.</translation>
    </message>
    <message>
        <source>Treadle %1 is past the %2 the draft has.</source>
        <translation>Poljin %1 on kudontakaavion %2 polkimen jälkeen.</translation>
    </message>
    <message>
        <source>Colour %1 is past the %2 the draft has.</source>
        <translation>Väri %1 on kudontakaavion %2 värin jälkeen.</translation>
    </message>
    <message>
        <source>Yarn %1 is past the %2 the draft has.</source>
        <translation>Lanka %1 on kudontakaavion %2 langan jälkeen.</translation>
    </message>
    <message>
        <source>End %1 is given twice in [%2].</source>
        <translation>Loimilanka %1 on annettu kahdesti kohdassa [%2].</translation>
    </message>
    <message>
        <source>Pick %1 is given twice in [%2].</source>
        <translation>Kude %1 on annettu kahdesti kohdassa [%2].</translation>
    </message>
    <message>
        <source>Treadle %1 is given twice in [%2].</source>
        <translation>Poljin %1 on annettu kahdesti kohdassa [%2].</translation>
    </message>
    <message>
        <source>Colour %1 is given twice in [%2].</source>
        <translation>Väri %1 on annettu kahdesti kohdassa [%2].</translation>
    </message>
    <message>
        <source>Yarn %1 is given twice in [%2].</source>
        <translation>Lanka %1 on annettu kahdesti kohdassa [%2].</translation>
    </message>
    <message>
        <source>End %1 has &quot;%2&quot;, which is not a list of shaft numbers.</source>
        <translation>Loimilangalla %1 on &quot;%2&quot;, joka ei ole luettelo niisivarsien numeroita.</translation>
    </message>
    <message>
        <source>Pick %1 has &quot;%2&quot;, which is not a list of shaft numbers.</source>
        <translation>Kuteella %1 on &quot;%2&quot;, joka ei ole luettelo niisivarsien numeroita.</translation>
    </message>
    <message>
        <source>Treadle %1 has &quot;%2&quot;, which is not a list of shaft numbers.</source>
        <translation>Polkimella %1 on &quot;%2&quot;, joka ei ole luettelo niisivarsien numeroita.</translation>
    </message>
    <message>
        <source>Pick %1 has &quot;%2&quot;, which is not a list of treadle numbers.</source>
        <translation>Kuteella %1 on &quot;%2&quot;, joka ei ole luettelo polkimien numeroita.</translation>
    </message>
    <message>
        <source>End %1 names shaft %2, but the draft has %3 shafts.</source>
        <translation>Loimilanka %1 mainitsee niisivarren %2, mutta kudontakaaviossa on %3 niisivartta.</translation>
    </message>
    <message>
        <source>Pick %1 names shaft %2, but the draft has %3 shafts.</source>
        <translation>Kude %1 mainitsee niisivarren %2, mutta kudontakaaviossa on %3 niisivartta.</translation>
    </message>
    <message>
        <source>Treadle %1 names shaft %2, but the draft has %3 shafts.</source>
        <translation>Poljin %1 mainitsee niisivarren %2, mutta kudontakaaviossa on %3 niisivartta.</translation>
    </message>
    <message>
        <source>Pick %1 names treadle %2, but the draft has %3 treadles.</source>
        <translation>Kude %1 mainitsee polkimen %2, mutta kudontakaaviossa on %3 poljinta.</translation>
    </message>
    <message>
        <source>The section name &quot;%1&quot; has no closing &quot;]&quot;.</source>
        <translation>Osion nimestä &quot;%1&quot; puuttuu loppumerkki &quot;]&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; stands before any section.</source>
        <translation>&quot;%1&quot; on ennen ensimmäistä osiota.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a key=value line.</source>
        <translation>&quot;%1&quot; kohdassa [%2] ei ole muotoa avain=arvo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be true or false.</source>
        <translation>&quot;%1&quot; on oltava true tai false.</translation>
    </message>
    <message>
        <source>The number of ends must be a whole number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>Loimilankojen määrän on oltava kokonaisluku väliltä %1 - %2, ei &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>The number of picks must be a whole number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>Kuteiden määrän on oltava kokonaisluku väliltä %1 - %2, ei &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>End %1 is more than the %2 Ends Carvolin can take.</source>
        <translation>Loimilanka %1 on enemmän kuin Carvolinin enintään %2 loimilankaa.</translation>
    </message>
    <message>
        <source>Pick %1 is more than the %2 Picks Carvolin can take.</source>
        <translation>Kude %1 on enemmän kuin Carvolinin enintään %2 kudetta.</translation>
    </message>
    <message>
        <source>Only RGB colours can be read, not &quot;%1&quot;.</source>
        <translation>Vain RGB-värejä voidaan lukea, ei &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The colour range must be two numbers such as 0,255, not &quot;%1&quot;.</source>
        <translation>Värialueen on oltava kaksi lukua, esimerkiksi 0,255, ei &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The number of colours must be a whole number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>Värien määrän on oltava kokonaisluku väliltä %1 - %2, ei &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Colour %1 must be three numbers, red, green and blue, not &quot;%2&quot;.</source>
        <translation>Värin %1 on oltava kolme lukua, punainen, vihreä ja sininen, ei &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Colour %1 has %2, outside the colour range %3 to %4.</source>
        <translation>Värissä %1 on %2, värialueen %3 - %4 ulkopuolella.</translation>
    </message>
    <message>
        <source>Color=%1 names a colour, but the file has no colour table.</source>
        <translation>Color=%1 mainitsee värin, mutta tiedostossa ei ole väritaulukkoa.</translation>
    </message>
    <message>
        <source>The colour of [%1] must be a whole number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>Kohdan [%1] värin on oltava kokonaisluku väliltä %2 - %3, ei &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>[%1] names colours, but the file has no colour table.</source>
        <translation>[%1] mainitsee värejä, mutta tiedostossa ei ole väritaulukkoa.</translation>
    </message>
    <message>
        <source>The colour of end %1 is &quot;%2&quot;, but the colour table has colours 1 to %3.</source>
        <translation>Loimilangan %1 väri on &quot;%2&quot;, mutta väritaulukossa on värit 1 - %3.</translation>
    </message>
    <message>
        <source>The colour of pick %1 is &quot;%2&quot;, but the colour table has colours 1 to %3.</source>
        <translation>Kuteen %1 väri on &quot;%2&quot;, mutta väritaulukossa on värit 1 - %3.</translation>
    </message>
    <message>
        <source>Yarn %1 has %2 yards per pound, which cannot be.</source>
        <translation>Langalla %1 on %2 jaardia paunaa kohti, mikä ei ole mahdollista.</translation>
    </message>
    <message>
        <source>The yarn of [%1] must be a whole number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>Kohdan [%1] langan on oltava kokonaisluku väliltä %2 - %3, ei &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>The yarn of end %1 is &quot;%2&quot;, but the yarn table has yarns 1 to %3.</source>
        <translation>Loimilangan %1 lanka on &quot;%2&quot;, mutta lankataulukossa on langat 1 - %3.</translation>
    </message>
    <message>
        <source>The yarn of pick %1 is &quot;%2&quot;, but the yarn table has yarns 1 to %3.</source>
        <translation>Kuteen %1 lanka on &quot;%2&quot;, mutta lankataulukossa on langat 1 - %3.</translation>
    </message>
    <message>
        <source>[%1] names yarns, but the file has no yarn table.</source>
        <translation>[%1] mainitsee lankoja, mutta tiedostossa ei ole lankataulukkoa.</translation>
    </message>
    <message>
        <source>The thickness of [%1] must be a number above 0, not &quot;%2&quot;.</source>
        <translation>Kohdan [%1] paksuuden on oltava nollaa suurempi luku, ei &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Units must be Decipoints, Inches or Centimeters, not &quot;%1&quot;.</source>
        <translation>Yksikön (Units) on oltava Decipoints, Inches tai Centimeters, ei &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The spacing of [%1] must be a number above 0, not &quot;%2&quot;.</source>
        <translation>Kohdan [%1] välin on oltava nollaa suurempi luku, ei &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The spacing of [%1] is too small: &quot;%2&quot; makes more than %3 threads an inch.</source>
        <translation>Kohdan [%1] väli on liian pieni: &quot;%2&quot; tekee yli %3 lankaa tuumalle.</translation>
    </message>
    <message>
        <source>This is not a WIF file: it has no [WIF] section.</source>
        <translation>Tämä ei ole WIF-tiedosto: siinä ei ole osiota [WIF].</translation>
    </message>
    <message>
        <source>The file has no [WEAVING] section, so the loom&apos;s shafts are not known.</source>
        <translation>Tiedostossa ei ole osiota [WEAVING], joten kangaspuiden niisivarsia ei tiedetä.</translation>
    </message>
    <message>
        <source>[WEAVING] does not say how many shafts the loom has.</source>
        <translation>[WEAVING] ei kerro, montako niisivartta kangaspuissa on.</translation>
    </message>
    <message>
        <source>The number of shafts must be a whole number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>Niisivarsien määrän on oltava kokonaisluku väliltä %1 - %2, ei &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>The file has no [THREADING] section.</source>
        <translation>Tiedostossa ei ole osiota [THREADING].</translation>
    </message>
    <message>
        <source>The file has neither a [TREADLING] nor a [LIFTPLAN] section.</source>
        <translation>Tiedostossa ei ole osiota [TREADLING] eikä [LIFTPLAN].</translation>
    </message>
    <message>
        <source>[WEAVING] does not say how many treadles the loom has.</source>
        <translation>[WEAVING] ei kerro, montako poljinta kangaspuissa on.</translation>
    </message>
    <message>
        <source>The number of treadles must be a whole number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>Polkimien määrän on oltava kokonaisluku väliltä %1 - %2, ei &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>The draft has no warp ends.</source>
        <translation>Kudontakaaviossa ei ole loimilankoja.</translation>
    </message>
    <message>
        <source>The draft has no weft picks.</source>
        <translation>Kudontakaaviossa ei ole kuteita.</translation>
    </message>
</context>
<context>
    <name>YarnCsv</name>
    <message>
        <source>The File Could Not Be Read As CSV. %1</source>
        <translation>Tiedostoa ei voitu lukea CSV-tiedostona. %1</translation>
    </message>
    <message>
        <source>The File Is Empty. It Needs A First Row Naming The Columns, Then One Row Per Yarn.</source>
        <translation>Tiedosto on tyhjä. Siinä on oltava ensin rivi, joka nimeää sarakkeet, ja sitten rivi kutakin lankaa kohti.</translation>
    </message>
    <message>
        <source>The First Row Of The File Names No &quot;Yarn Description&quot; Column. The First Row Must Name The Columns, For Example Yarn Description, Yield, Cost, Color.</source>
        <extracomment>the column names in quotes are the file&apos;s own, in English</extracomment>
        <translation>Tiedoston ensimmäisellä rivillä ei ole saraketta &quot;Yarn Description&quot;. Ensimmäisen rivin on nimettävä sarakkeet, esimerkiksi Yarn Description, Yield, Cost, Color.</translation>
    </message>
    <message>
        <source>The First Row Of The File Names No &quot;Yield&quot; Column. Every Yarn Needs Its Yield In Yards Per Pound.</source>
        <translation>Tiedoston ensimmäisellä rivillä ei ole saraketta &quot;Yield&quot;. Jokaisella langalla on oltava juoksevuus jaardeina paunaa kohti.</translation>
    </message>
    <message>
        <source>It Has %1 Fields, But The First Row Names %2 Columns.</source>
        <translation>Siinä on %1 kenttää, mutta ensimmäinen rivi nimeää %2 saraketta.</translation>
    </message>
    <message>
        <source>It Has No Yarn Description.</source>
        <translation>Siinä ei ole langan kuvausta.</translation>
    </message>
    <message>
        <source>It Has No Yield. Every Yarn Needs Its Yield In Yards Per Pound.</source>
        <translation>Siinä ei ole juoksevuutta. Jokaisella langalla on oltava juoksevuus jaardeina paunaa kohti.</translation>
    </message>
    <message>
        <source>The Yield &quot;%1&quot; Is Not A Number.</source>
        <translation>Juoksevuus &quot;%1&quot; ei ole luku.</translation>
    </message>
    <message>
        <source>The Yield %1 Is Not A Number Of Yards Per Pound From 0 To 2147483647.</source>
        <translation>Juoksevuus %1 ei ole jaardimäärä paunaa kohti väliltä 0 - 2147483647.</translation>
    </message>
    <message>
        <source>The Cost %1 Does Not Fit A Cost Per Pound.</source>
        <translation>Hinta %1 ei sovi paunan hinnaksi.</translation>
    </message>
    <message>
        <source>The Cost &quot;%1&quot; Is Not A Number.</source>
        <translation>Hinta &quot;%1&quot; ei ole luku.</translation>
    </message>
    <message>
        <source>The Cost %1 Is Below Zero.</source>
        <translation>Hinta %1 on alle nollan.</translation>
    </message>
    <message>
        <source>The Swatch &quot;%1&quot; Is Not A Colour Written Like #1F4E79.</source>
        <translation>Värinäyte &quot;%1&quot; ei ole väri, joka on kirjoitettu muodossa #1F4E79.</translation>
    </message>
    <message>
        <source>The On Hand &quot;%1&quot; Is Not A Weight In Pounds From 0 To %2.</source>
        <translation>Varastomäärä &quot;%1&quot; ei ole paino paunoina väliltä 0 - %2.</translation>
    </message>
</context>
<context>
    <name>YarnDatabase</name>
    <message>
        <source>The file is not a yarn database (%1).</source>
        <translation>Tiedosto ei ole lankatietokanta (%1).</translation>
    </message>
    <message>
        <source>The table %1 is missing.</source>
        <translation>Taulu %1 puuttuu.</translation>
    </message>
    <message>
        <source>The table %1 has no column &quot;%2&quot;.</source>
        <translation>Taulussa %1 ei ole saraketta &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The table Yarns has its columns in another order.</source>
        <translation>Taulun Yarns sarakkeet ovat eri järjestyksessä.</translation>
    </message>
    <message>
        <source>The table Suppliers does not have &quot;SupplierName&quot; as its second column.</source>
        <translation>Taulun Suppliers toinen sarake ei ole &quot;SupplierName&quot;.</translation>
    </message>
    <message>
        <source>Suppliers has no column &quot;%1&quot;.</source>
        <translation>Taulussa Suppliers ei ole saraketta &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>YarnDatabaseHealth</name>
    <message>
        <source>%1

Detail: %2</source>
        <extracomment>%1 is the message, %2 the database engine&apos;s own words</extracomment>
        <translation>%1

Tarkemmin: %2</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is Damaged.
Carvolin Shows The Yarns And Suppliers It Could Read, Marked As Read Only, And Will Not Change The File.
To Get Your Whole Yarn Bank Back, Close Carvolin, Put A Copy Of The File From Your Backup In Its Place, And Start Carvolin Again.</source>
        <translation>Lankatietokanta %1 on vahingoittunut.
Carvolin näyttää langat ja toimittajat, jotka se pystyi lukemaan, vain luku -tilassa, eikä muuta tiedostoa.
Saat koko lankapankkisi takaisin, kun suljet Carvolinin, laitat tiedoston tilalle kopion varmuuskopiostasi ja käynnistät Carvolinin uudelleen.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is In Use By Another Program.
Close That Program Or Wait Until It Has Finished, Then Open The Yarn Bank, Supplier, Weft Or Warp Page Again: Carvolin Tries Again Each Time.</source>
        <translation>Lankatietokanta %1 on toisen ohjelman käytössä.
Sulje se ohjelma tai odota, kunnes se on valmis, ja avaa sitten lankapankin, toimittajan, kuteen tai loimen sivu uudelleen: Carvolin yrittää joka kerta uudelleen.</translation>
    </message>
    <message>
        <source>The File %1 Is Not A Yarn Database.
Carvolin Has Not Changed It; The Yarn Bank And The Supplier List Stay Empty. Move The File Away And Start Carvolin Again To Get A New Yarn Database.</source>
        <translation>Tiedosto %1 ei ole lankatietokanta.
Carvolin ei ole muuttanut sitä; lankapankki ja toimittajaluettelo pysyvät tyhjinä. Siirrä tiedosto pois ja käynnistä Carvolin uudelleen, niin saat uuden lankatietokannan.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is Damaged, So Carvolin Will Not Change It: Nothing Can Be Added, Edited Or Deleted.
Put A Copy Of The File From Your Backup In Its Place And Start Carvolin Again To Make Changes.</source>
        <translation>Lankatietokanta %1 on vahingoittunut, joten Carvolin ei muuta sitä: mitään ei voi lisätä, muokata eikä poistaa.
Laita tiedoston tilalle kopio varmuuskopiostasi ja käynnistä Carvolin uudelleen, niin voit tehdä muutoksia.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Refused It. Try Again; If It Keeps Failing, Ask Whoever Looks After The Server.</source>
        <translation>Lankapankin palvelin %1 hylkäsi sen. Yritä uudelleen; jos se ei vieläkään onnistu, kysy palvelimen ylläpitäjältä.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is Read Only. Make The File Writable For Your User (In Its Properties, Or With chmod u+w), Then Try Again.</source>
        <translation>Lankatietokanta %1 on vain luku -tilassa. Anna käyttäjällesi oikeus kirjoittaa tiedostoon (sen ominaisuuksista tai komennolla chmod u+w) ja yritä sitten uudelleen.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is In Use By Another Program. Close That Program Or Wait Until It Has Finished, Then Try Again.</source>
        <translation>Lankatietokanta %1 on toisen ohjelman käytössä. Sulje se ohjelma tai odota, kunnes se on valmis, ja yritä sitten uudelleen.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is Damaged. Put A Copy Of The File From Your Backup In Its Place And Start Carvolin Again.</source>
        <translation>Lankatietokanta %1 on vahingoittunut. Laita tiedoston tilalle kopio varmuuskopiostasi ja käynnistä Carvolin uudelleen.</translation>
    </message>
    <message>
        <source>The Disk That Holds The Yarn Database %1 Is Full. Make Room On It, Then Try Again.</source>
        <translation>Levy, jolla lankatietokanta %1 on, on täynnä. Vapauta tilaa ja yritä sitten uudelleen.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Cannot Be Reached. Check That The File And Its Folder Are There And That You May Write To Both, Then Try Again.</source>
        <translation>Lankatietokantaan %1 ei päästä. Tarkista, että tiedosto ja sen kansio ovat olemassa ja että voit kirjoittaa molempiin, ja yritä sitten uudelleen.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Reported An Error. Try Again; If It Keeps Failing, Close Carvolin And Put A Copy Of The File From Your Backup In Its Place.</source>
        <translation>Lankatietokanta %1 ilmoitti virheestä. Yritä uudelleen; jos se ei vieläkään onnistu, sulje Carvolin ja laita tiedoston tilalle kopio varmuuskopiostasi.</translation>
    </message>
</context>
<context>
    <name>YarnDatabaseLocation</name>
    <message>
        <source>There is no line of column names.</source>
        <translation>Sarakkeiden nimiä sisältävä rivi puuttuu.</translation>
    </message>
    <message>
        <source>A line has %1 fields for %2 columns.</source>
        <translation>Rivillä on %1 kenttää %2 saraketta kohti.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Tiedostoa %1 ei voi lukea.</translation>
    </message>
    <message>
        <source>The starter yield &quot;%1&quot; is not a number.</source>
        <translation>Aloituslangan juoksevuus &quot;%1&quot; ei ole luku.</translation>
    </message>
    <message>
        <source>The starter cost &quot;%1&quot; is not a number.</source>
        <translation>Aloituslangan hinta &quot;%1&quot; ei ole luku.</translation>
    </message>
    <message>
        <source>The starter yarns have an unknown column &quot;%1&quot;.</source>
        <translation>Aloituslangoissa on tuntematon sarake &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The yarn database %1 cannot be used.
%2
The yarn bank and the supplier list stay empty; the file has not been changed.</source>
        <translation>Lankatietokantaa %1 ei voi käyttää.
%2
Lankapankki ja toimittajaluettelo pysyvät tyhjinä; tiedostoa ei ole muutettu.</translation>
    </message>
    <message>
        <source>No folder could be made to keep the yarn database in (%1).
The yarn bank and the supplier list stay empty.</source>
        <translation>Lankatietokannalle ei voitu luoda kansiota (%1).
Lankapankki ja toimittajaluettelo pysyvät tyhjinä.</translation>
    </message>
    <message>
        <source>Your Yarn Database %1 Is In The Build Folder, Where Cleaning Or Removing The Build Would Take It, So It Has Been Copied To %2.
Carvolin Uses The Copy From Now On; The File In The Build Folder Is Left As It Was. Keep Your Backups Of The Copy.</source>
        <translation>Lankatietokantasi %1 on käännöskansiossa, josta se katoaisi käännöstä siivottaessa tai poistettaessa, joten se on kopioitu kohteeseen %2.
Carvolin käyttää tästä lähtien kopiota; käännöskansion tiedosto on jätetty ennalleen. Ota varmuuskopiot kopiosta.</translation>
    </message>
    <message>
        <source>Your Yarn Database %1 Is In A Folder Where Carvolin May Not Make Changes, So It Has Been Copied To %2.
Carvolin Uses The Copy From Now On; The File Beside The Program Is Left As It Was. Keep Your Backups Of The Copy.</source>
        <translation>Lankatietokantasi %1 on kansiossa, johon Carvolin ei saa tehdä muutoksia, joten se on kopioitu kohteeseen %2.
Carvolin käyttää tästä lähtien kopiota; ohjelman vieressä oleva tiedosto on jätetty ennalleen. Ota varmuuskopiot kopiosta.</translation>
    </message>
    <message>
        <source>Your Yarn Database %1 Could Not Be Copied To %2, So Carvolin Uses It Where It Is, In The Build Folder, Where Cleaning Or Removing The Build Would Take It.
Make Room In %3, Then Start Carvolin Again.</source>
        <translation>Lankatietokantaasi %1 ei voitu kopioida kohteeseen %2, joten Carvolin käyttää sitä nykyisessä paikassaan käännöskansiossa, josta se katoaisi käännöstä siivottaessa tai poistettaessa.
Vapauta tilaa kohteessa %3 ja käynnistä Carvolin uudelleen.</translation>
    </message>
    <message>
        <source>Your Yarn Database %1 Could Not Be Copied To %2, So Carvolin Reads It Where It Is And Cannot Save Changes To It.
Make Room In %3 Or Make The Program&apos;s Folder Writable, Then Start Carvolin Again.</source>
        <translation>Lankatietokantaasi %1 ei voitu kopioida kohteeseen %2, joten Carvolin lukee sitä nykyisessä paikassaan eikä voi tallentaa siihen muutoksia.
Vapauta tilaa kohteessa %3 tai salli kirjoittaminen ohjelman kansioon ja käynnistä Carvolin uudelleen.</translation>
    </message>
    <message>
        <source>The yarn database %1 could not be made.
%2
The yarn bank and the supplier list stay empty.</source>
        <translation>Lankatietokantaa %1 ei voitu luoda.
%2
Lankapankki ja toimittajaluettelo pysyvät tyhjinä.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Se ei ole tiedosto.</translation>
    </message>
    <message>
        <source>It cannot be opened: %1</source>
        <translation>Sitä ei voi avata: %1</translation>
    </message>
</context>
<context>
    <name>carvolin::ClothCanvas</name>
    <message>
        <source>Cloth</source>
        <translation>Kangas</translation>
    </message>
    <message>
        <source>The cloth as woven; arrow keys and Page Up and Page Down move along it</source>
        <translation>Kangas kudottuna; nuolinäppäimet sekä Page Up ja Page Down liikkuvat sitä pitkin</translation>
    </message>
    <message>
        <source>in</source>
        <extracomment>the ruler&apos;s unit: inches or centimetres, abbreviated</extracomment>
        <translation>in</translation>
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
        <translation>Anna kankaan perusrakenne</translation>
    </message>
    <message>
        <source>Construction</source>
        <translation>Rakenne</translation>
    </message>
    <message>
        <source>Note: See Instructions for clarification of each item - Click on Instructions above</source>
        <translation>Huom.: Kunkin kohdan selitys on ohjeissa - napsauta yllä Ohjeet</translation>
    </message>
    <message>
        <source>Warp:</source>
        <translation>Loimi:</translation>
    </message>
    <message>
        <source>Weft:</source>
        <translation>Kude:</translation>
    </message>
    <message>
        <source>Warp Pattern Repeat:</source>
        <translation>Loimiraportti:</translation>
    </message>
    <message>
        <source>Number of Repeats of Warp Pattern:</source>
        <translation>Loimiraporttien määrä:</translation>
    </message>
    <message>
        <source>Estimate of Warp Waste -  Yarn That Cannot Be Woven - Inches</source>
        <translation>Arvioitu loimihukka - lanka, jota ei voi kutoa - tuumat</translation>
    </message>
    <message>
        <source>Length of Warp - Yards:</source>
        <translation>Loimen pituus - jaardit:</translation>
    </message>
    <message>
        <source>Reed Width - Width of Yarn In Reed - Inches:</source>
        <translation>Pirran leveys - loimen leveys pirrassa - tuumat:</translation>
    </message>
    <message>
        <source>Weft Pattern Repeat - Number of Weft Shots in 1 Repeat:</source>
        <translation>Kuderaportti - kuteiden määrä yhdessä raportissa:</translation>
    </message>
    <message>
        <source>Number Of Weft Shots / Inch - Picks / Inch:</source>
        <translation>Kuteiden määrä / tuuma - kudetta / tuuma:</translation>
    </message>
    <message>
        <source>File Read:</source>
        <translation>Avattu tiedosto:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seuraava</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Päävalikko</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Päävalikko - valitse, miten jatketaan</translation>
    </message>
    <message>
        <source>Estimate of Warp Waste -  Yarn That Cannot Be Woven - %1</source>
        <translation>Arvioitu loimihukka - lanka, jota ei voi kutoa - %1</translation>
    </message>
    <message>
        <source>Length of Warp - %1:</source>
        <translation>Loimen pituus - %1:</translation>
    </message>
    <message>
        <source>Reed Width - Width of Yarn In Reed - %1:</source>
        <translation>Pirran leveys - loimen leveys pirrassa - %1:</translation>
    </message>
    <message>
        <source>Number Of Weft Shots / %1 - Picks / %1:</source>
        <translation>Kuteiden määrä / %1 - kudetta / %1:</translation>
    </message>
    <message>
        <source>Check The Construction</source>
        <translation>Tarkista rakenne</translation>
    </message>
    <message>
        <source>Enter Weft Information</source>
        <translation>Anna kuteen tiedot</translation>
    </message>
    <message>
        <source>The Yarns Of The Draft Could Not Be Added - %1</source>
        <translation>Kudontakaavion lankoja ei voitu lisätä - %1</translation>
    </message>
</context>
<context>
    <name>carvolin::ConverterPage</name>
    <message>
        <source>Yarn Size Converter</source>
        <translation>Lankanumeromuunnin</translation>
    </message>
    <message>
        <source>Convert Yarn Size </source>
        <translation>Muunna lankanumero </translation>
    </message>
    <message>
        <source>Use Yield</source>
        <translation>Käytä juoksevuutta</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Päävalikko</translation>
    </message>
    <message>
        <source>Type a size in any box and press Enter.
Cotton, Lea, Metric: count / ply (20/2).
All the others: ply / count (2/20).</source>
        <translation>Kirjoita lankanumero mihin tahansa ruutuun ja paina Enter.
Puuvilla, lea, metrinen: numero / säikeet (20/2).
Muut: säikeet / numero (2/20).</translation>
    </message>
    <message>
        <source>Cotton Count:</source>
        <translation>Puuvillanumero:</translation>
    </message>
    <message>
        <source>Worsted Count:</source>
        <translation>Kampalankanumero:</translation>
    </message>
    <message>
        <source>Wool Run:</source>
        <translation>Villanumero (run):</translation>
    </message>
    <message>
        <source>Lea and Cut:</source>
        <translation>Pellavanumero (lea):</translation>
    </message>
    <message>
        <source>Ply / Grains:</source>
        <translation>Säikeet / grain:</translation>
    </message>
    <message>
        <source>Yards / Pound:</source>
        <translation>Jaardia / pauna:</translation>
    </message>
    <message>
        <source>Grains / 50 yards:</source>
        <translation>Grain / 50 jaardia:</translation>
    </message>
    <message>
        <source>Grains / 120 yards:</source>
        <translation>Grain / 120 jaardia:</translation>
    </message>
    <message>
        <source>Metric Count: </source>
        <translation>Metrinen numero: </translation>
    </message>
    <message>
        <source>Denier Grams / 9000 M: </source>
        <extracomment>Denier, Dtex and Tex are the count systems&apos; own names</extracomment>
        <translation>Denier g / 9000 m: </translation>
    </message>
    <message>
        <source>Dtex Grams / 10000 M: </source>
        <translation>Dtex g / 10000 m: </translation>
    </message>
    <message>
        <source>Tex Grams / 1000 M: </source>
        <translation>Tex g / 1000 m: </translation>
    </message>
    <message>
        <source>Meters / Kilogram: </source>
        <translation>Metriä / kg: </translation>
    </message>
</context>
<context>
    <name>carvolin::DesignDocument</name>
    <message>
        <source>The Design Was Saved, But Its Draft Could Not Be Written To %1 (%2).<byte value="xd"/>
Please Save The Design Again In Another Folder.</source>
        <translation>Suunnitelma tallennettiin, mutta sen kudontakaaviota ei voitu kirjoittaa tiedostoon %1 (%2).<byte value="xd"/>
Tallenna suunnitelma uudelleen toiseen kansioon.</translation>
    </message>
    <message>
        <source>The Draft Kept Beside The Design, %1, Cannot Be Read.<byte value="xd"/>
%2<byte value="xd"/>
The Design Is Shown Without Its Draft.</source>
        <translation>Suunnitelman rinnalla säilytettyä kudontakaaviota %1 ei voi lukea.<byte value="xd"/>
%2<byte value="xd"/>
Suunnitelma näytetään ilman kudontakaaviota.</translation>
    </message>
    <message>
        <source>Save Fabric Data</source>
        <translation>Tallenna kankaan tiedot</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 on jo olemassa.<byte value="xd"/>
Haluatko korvata sen?</translation>
    </message>
    <message>
        <source>Read Fabric Data</source>
        <translation>Avaa kankaan tiedot</translation>
    </message>
    <message>
        <source>This Fabric File Can No Longer Be Found:
%1
It Has Been Taken Off The List Of Recent Designs. Use Read File To Look For It Elsewhere.</source>
        <translation>Tätä kangastiedostoa ei enää löydy:
%1
Se on poistettu viimeisimpien suunnitelmien listasta. Etsi sitä muualta valinnalla Avaa tiedosto.</translation>
    </message>
    <message>
        <source>Recover The Fabric You Were Working On?
%1, Last Changed %2</source>
        <translation>Palautetaanko kangas, jota olit tekemässä?
%1, muutettu viimeksi %2</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>Save Changes To This Fabric?</source>
        <translation>Tallennetaanko tämän kankaan muutokset?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <extracomment>the name of a design not yet saved</extracomment>
        <translation>Nimetön</translation>
    </message>
</context>
<context>
    <name>carvolin::DraftCanvas</name>
    <message>
        <source>Threading</source>
        <translation>Niisintä</translation>
    </message>
    <message>
        <source>Tie-Up</source>
        <translation>Sidonta</translation>
    </message>
    <message>
        <source>Liftplan</source>
        <translation>Nostojärjestys</translation>
    </message>
    <message>
        <source>Treadling</source>
        <translation>Polkeminen</translation>
    </message>
    <message>
        <source>End %1, shaft %2, threaded</source>
        <translation>Loimilanka %1, niisivarsi %2, niisitty</translation>
    </message>
    <message>
        <source>End %1, shaft %2, not threaded</source>
        <translation>Loimilanka %1, niisivarsi %2, ei niisitty</translation>
    </message>
    <message>
        <source>Treadle %1, shaft %2, tied</source>
        <translation>Poljin %1, niisivarsi %2, sidottu</translation>
    </message>
    <message>
        <source>Treadle %1, shaft %2, not tied</source>
        <translation>Poljin %1, niisivarsi %2, ei sidottu</translation>
    </message>
    <message>
        <source>Pick %1, shaft %2, lifted</source>
        <translation>Kude %1, niisivarsi %2, nostettu</translation>
    </message>
    <message>
        <source>Pick %1, shaft %2, not lifted</source>
        <translation>Kude %1, niisivarsi %2, ei nostettu</translation>
    </message>
    <message>
        <source>Pick %1, treadle %2, pressed</source>
        <translation>Kude %1, poljin %2, poljettu</translation>
    </message>
    <message>
        <source>Pick %1, treadle %2, not pressed</source>
        <translation>Kude %1, poljin %2, ei poljettu</translation>
    </message>
    <message>
        <source>End %1, yarn %2</source>
        <translation>Loimilanka %1, lanka %2</translation>
    </message>
    <message>
        <source>End %1, yarn no yarn</source>
        <translation>Loimilanka %1, ei lankaa</translation>
    </message>
    <message>
        <source>Pick %1, yarn %2</source>
        <translation>Kude %1, lanka %2</translation>
    </message>
    <message>
        <source>Pick %1, yarn no yarn</source>
        <translation>Kude %1, ei lankaa</translation>
    </message>
</context>
<context>
    <name>carvolin::DraftEditorWindow</name>
    <message>
        <source>Draft Editor</source>
        <translation>Kudontakaavion muokkaus</translation>
    </message>
    <message>
        <source>&amp;Draft</source>
        <translation>&amp;Kudontakaavio</translation>
    </message>
    <message>
        <source>&amp;New Draft…</source>
        <translation>&amp;Uusi kudontakaavio…</translation>
    </message>
    <message>
        <source>&amp;Export WIF…</source>
        <translation>&amp;Vie WIF…</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Kudontakaavio</translation>
    </message>
    <message>
        <source>&amp;Print Draft…</source>
        <translation>&amp;Tulosta kudontakaavio…</translation>
    </message>
    <message>
        <source>Save Draft As P&amp;DF…</source>
        <translation>Tallenna kudontakaavio &amp;PDF-tiedostoksi…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sulje</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Muokkaa</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Kumoa</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Tee uudelleen</translation>
    </message>
    <message>
        <source>&amp;Threads</source>
        <translation>&amp;Langat</translation>
    </message>
    <message>
        <source>Insert Ends</source>
        <translation>Lisää loimilankoja</translation>
    </message>
    <message>
        <source>Insert Picks</source>
        <translation>Lisää kuteita</translation>
    </message>
    <message>
        <source>How Many Ends To Insert Before The Cursor?</source>
        <translation>Montako loimilankaa lisätään ennen kohdistinta?</translation>
    </message>
    <message>
        <source>How Many Picks To Insert Before The Cursor?</source>
        <translation>Montako kudetta lisätään ennen kohdistinta?</translation>
    </message>
    <message>
        <source>Delete Ends</source>
        <translation>Poista loimilankoja</translation>
    </message>
    <message>
        <source>Delete Picks</source>
        <translation>Poista kuteita</translation>
    </message>
    <message>
        <source>How Many Ends To Delete From The Cursor?</source>
        <translation>Montako loimilankaa poistetaan kohdistimesta alkaen?</translation>
    </message>
    <message>
        <source>How Many Picks To Delete From The Cursor?</source>
        <translation>Montako kudetta poistetaan kohdistimesta alkaen?</translation>
    </message>
    <message>
        <source>Insert &amp;Ends…</source>
        <translation>Lisää &amp;loimilankoja…</translation>
    </message>
    <message>
        <source>&amp;Delete Ends…</source>
        <translation>P&amp;oista loimilankoja…</translation>
    </message>
    <message>
        <source>Insert &amp;Picks…</source>
        <translation>Lisää &amp;kuteita…</translation>
    </message>
    <message>
        <source>De&amp;lete Picks…</source>
        <translation>Poista k&amp;uteita…</translation>
    </message>
    <message>
        <source>&amp;Repeat Selection…</source>
        <translation>&amp;Toista valinta…</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Toista</translation>
    </message>
    <message>
        <source>How Many Times In All Should The Selection Be Laid?</source>
        <translation>Montako kertaa valinta tulee kaikkiaan?</translation>
    </message>
    <message>
        <source>Re&amp;verse Selection</source>
        <translation>Kää&amp;nnä valinta</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Käännä</translation>
    </message>
    <message>
        <source>&amp;Mirror Selection Into A Point</source>
        <translation>&amp;Peilaa valinta kärjeksi</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Peilaa</translation>
    </message>
    <message>
        <source>&amp;Straight Draw</source>
        <translation>&amp;Suora niisintä</translation>
    </message>
    <message>
        <source>P&amp;oint Draw</source>
        <translation>Kä&amp;rkiniisintä</translation>
    </message>
    <message>
        <source>Rose&amp;path</source>
        <translation>Ruusuk&amp;as</translation>
    </message>
    <message>
        <source>&amp;Treadle As Drawn In</source>
        <translation>Polje niisinnän &amp;mukaan</translation>
    </message>
    <message>
        <source>Treadle As Drawn In</source>
        <translation>Polje niisinnän mukaan</translation>
    </message>
    <message>
        <source>&amp;Copy Warp Yarns To Weft</source>
        <translation>Kopioi loimilangat kut&amp;eeksi</translation>
    </message>
    <message>
        <source>Copy Warp Yarns</source>
        <translation>Kopioi loimilangat</translation>
    </message>
    <message>
        <source>Thread &amp;As Treadled</source>
        <translation>N&amp;iisi polkemisen mukaan</translation>
    </message>
    <message>
        <source>Thread As Treadled</source>
        <translation>Niisi polkemisen mukaan</translation>
    </message>
    <message>
        <source>&amp;Loom</source>
        <translation>Kan&amp;gaspuut</translation>
    </message>
    <message>
        <source>Use A &amp;Liftplan</source>
        <translation>Käytä &amp;nostojärjestystä</translation>
    </message>
    <message>
        <source>Liftplan</source>
        <translation>Nostojärjestys</translation>
    </message>
    <message>
        <source>Tie-Up</source>
        <translation>Sidonta</translation>
    </message>
    <message>
        <source>&amp;Sinking Shed</source>
        <translation>&amp;Laskeva viriö</translation>
    </message>
    <message>
        <source>Shed</source>
        <extracomment>the name of the step that turns the shed rising or sinking, in its messages</extracomment>
        <translation>Viriö</translation>
    </message>
    <message>
        <source>Se&amp;veral Treadles A Pick</source>
        <translation>&amp;Useita polkimia kudetta kohti</translation>
    </message>
    <message>
        <source>S&amp;hafts:</source>
        <translation>Niisi&amp;varret:</translation>
    </message>
    <message>
        <source>T&amp;readles:</source>
        <translation>&amp;Polkimet:</translation>
    </message>
    <message>
        <source>Shafts</source>
        <translation>Niisivarret</translation>
    </message>
    <message>
        <source>Treadles</source>
        <translation>Polkimet</translation>
    </message>
    <message>
        <source>&amp;Yarn:</source>
        <translation>Lank&amp;a:</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <translation>N&amp;umerointi:</translation>
    </message>
    <message>
        <source>Every 4</source>
        <extracomment>the threads are numbered every 4 threads</extracomment>
        <translation>Joka 4.</translation>
    </message>
    <message>
        <source>Every 10</source>
        <translation>Joka 10.</translation>
    </message>
    <message>
        <source>End 1 At The Ri&amp;ght</source>
        <translation>Loimilanka 1 &amp;oikealla</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Lä&amp;hennä</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Lo&amp;itonna</translation>
    </message>
    <message>
        <source>&amp;Check Floats Longer Than</source>
        <translation>&amp;Tarkista lankajuoksut, jotka ovat pidempiä kuin</translation>
    </message>
    <message>
        <source>Float Limit</source>
        <translation>Lankajuoksun raja</translation>
    </message>
    <message>
        <source>Float Limit Unit</source>
        <translation>Lankajuoksun rajan yksikkö</translation>
    </message>
    <message>
        <source>Threads</source>
        <extracomment>the unit a float&apos;s length is given in: a count of threads</extracomment>
        <translation>Lankaa</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Tuumat</translation>
    </message>
    <message>
        <source>Centimetres</source>
        <translation>Senttimetrit</translation>
    </message>
    <message>
        <source>&amp;Floats Over The Limit:</source>
        <translation>&amp;Rajan ylittävät lankajuoksut:</translation>
    </message>
    <message>
        <source>Cloth Cost</source>
        <translation>Kankaan hinta</translation>
    </message>
    <message>
        <source>Please Enter A Whole Number Of 1 Or More</source>
        <translation>Anna kokonaisluku, joka on 1 tai enemmän</translation>
    </message>
    <message>
        <source>Paint Yarn</source>
        <translation>Langan väritys</translation>
    </message>
    <message>
        <source>(Choose Threads, No Painting)</source>
        <translation>(Valitse lankoja, ei väritystä)</translation>
    </message>
    <message>
        <source>Longest warp float: %1 picks, at end %2.</source>
        <translation>Pisin loimen lankajuoksu: %1 kudetta, loimilangassa %2.</translation>
    </message>
    <message>
        <source>Longest weft float: %1 ends, at pick %2.</source>
        <translation>Pisin kuteen lankajuoksu: %1 loimilankaa, kuteessa %2.</translation>
    </message>
    <message>
        <source>Longest warp float: %1 picks (%2 cm), at end %3.</source>
        <translation>Pisin loimen lankajuoksu: %1 kudetta (%2 cm), loimilangassa %3.</translation>
    </message>
    <message>
        <source>Longest weft float: %1 ends (%2 cm), at pick %3.</source>
        <translation>Pisin kuteen lankajuoksu: %1 loimilankaa (%2 cm), kuteessa %3.</translation>
    </message>
    <message>
        <source>Longest warp float: %1 picks (%2 in), at end %3.</source>
        <translation>Pisin loimen lankajuoksu: %1 kudetta (%2 in), loimilangassa %3.</translation>
    </message>
    <message>
        <source>Longest weft float: %1 ends (%2 in), at pick %3.</source>
        <translation>Pisin kuteen lankajuoksu: %1 loimilankaa (%2 in), kuteessa %3.</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… ja %1 muuta</translation>
    </message>
    <message>
        <source>No float is over the limit.</source>
        <translation>Mikään lankajuoksu ei ylitä rajaa.</translation>
    </message>
    <message>
        <source>Cloth Costs %1 A Metre (Weft And Warp)</source>
        <translation>Kangas maksaa %1 metriltä (kude ja loimi)</translation>
    </message>
    <message>
        <source>Cloth Costs %1 A Yard (Weft And Warp)</source>
        <translation>Kangas maksaa %1 jaardilta (kude ja loimi)</translation>
    </message>
    <message>
        <source>Start From A Straight Draw And A Plain Tie-Up?
Yes: A Straight Draw, Each Treadle Tied To One Shaft, Treadled Straight.
No: An Empty Draft: No End Threaded, Nothing Tied Up Or Treadled.</source>
        <translation>Aloitetaanko suoralla niisinnällä ja yksinkertaisella sidonnalla?
Kyllä: suora niisintä, jokainen poljin sidottu yhteen niisivarteen, poljetaan suoraan.
Ei: tyhjä kudontakaavio: yhtään loimilankaa ei ole niisitty, mitään ei ole sidottu eikä poljettu.</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Uusi kudontakaavio</translation>
    </message>
    <message>
        <source>Please Enter A Whole Number From 1 To %1</source>
        <translation>Anna kokonaisluku väliltä 1 - %1</translation>
    </message>
    <message>
        <source>How Many Ends (1 To %1; Offered: %2)</source>
        <translation>Montako loimilankaa (1 - %1; ehdotus: %2)</translation>
    </message>
    <message>
        <source>How Many Picks (1 To %1; Offered: %2)</source>
        <translation>Montako kudetta (1 - %1; ehdotus: %2)</translation>
    </message>
    <message>
        <source>How Many Shafts (1 To %1; Offered: %2)</source>
        <translation>Montako niisivartta (1 - %1; ehdotus: %2)</translation>
    </message>
    <message>
        <source>How Many Treadles (1 To %1; Offered: %2)</source>
        <translation>Montako poljinta (1 - %1; ehdotus: %2)</translation>
    </message>
    <message>
        <source>Save Draft As PDF</source>
        <translation>Tallenna kudontakaavio PDF-tiedostoksi</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-tiedostot (*.pdf)</translation>
    </message>
</context>
<context>
    <name>carvolin::DraftYarnsWindow</name>
    <message>
        <source>Yarns Of The Draft</source>
        <translation>Kudontakaavion langat</translation>
    </message>
    <message>
        <source>Choose The Yarn From The Yarn Bank For Each Yarn Of The Draft (%1 Ends, %2 Picks). The Guess Is By Name, Else By The Nearest Colour.</source>
        <translation>Valitse lankapankista lanka kudontakaavion kullekin langalle (%1 loimilankaa, %2 kudetta). Arvaus tehdään nimen mukaan, muuten lähimmän värin mukaan.</translation>
    </message>
    <message>
        <source>Choose The Yarn From The Yarn Bank For Each Yarn Of The Draft &quot;%1&quot; (%2 Ends, %3 Picks). The Guess Is By Name, Else By The Nearest Colour.</source>
        <translation>Valitse lankapankista lanka kudontakaavion &quot;%1&quot; kullekin langalle (%2 loimilankaa, %3 kudetta). Arvaus tehdään nimen mukaan, muuten lähimmän värin mukaan.</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Loimi/kude</translation>
    </message>
    <message>
        <source>Yarn In The Draft</source>
        <translation>Lanka kudontakaaviossa</translation>
    </message>
    <message>
        <source>Ends Or Picks</source>
        <translation>Loimilankoja tai kuteita</translation>
    </message>
    <message>
        <source>Yarn From The Yarn Bank</source>
        <translation>Lanka lankapankista</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Loimi</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Kude</translation>
    </message>
    <message>
        <source>%1 Ends</source>
        <translation>%1 loimilankaa</translation>
    </message>
    <message>
        <source>%1 Picks</source>
        <translation>%1 kudetta</translation>
    </message>
    <message>
        <source>Yarn From The Yarn Bank For %1</source>
        <translation>Lanka lankapankista: %1</translation>
    </message>
    <message>
        <source>&amp;Add To Yarn Bank</source>
        <translation>&amp;Lisää lankapankkiin</translation>
    </message>
    <message>
        <source>Add the chosen row&apos;s yarn of the draft to the yarn bank</source>
        <translation>Lisää valitun rivin kudontakaavion lanka lankapankkiin</translation>
    </message>
    <message>
        <source>&amp;Use These Yarns</source>
        <translation>&amp;Käytä näitä lankoja</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>(Choose A Yarn)</source>
        <translation>(Valitse lanka)</translation>
    </message>
    <message>
        <source>Please Choose The Row Of The Yarn To Add To The Yarn Bank.</source>
        <translation>Valitse sen langan rivi, joka lisätään lankapankkiin.</translation>
    </message>
    <message>
        <source>The Draft Does Not Give The %2 Of %1.<byte value="xd"/>
Please Enter Its %2:</source>
        <translation>Kudontakaavio ei anna langalle %1 tätä tietoa: %2.<byte value="xd"/>
Anna %2:</translation>
    </message>
    <message>
        <source>Add To Yarn Bank</source>
        <translation>Lisää lankapankkiin</translation>
    </message>
    <message>
        <source>The %2 Must Be A Whole Number Above 0, Not &quot;%1&quot;.<byte value="xd"/>
The Yarn Was Not Added.</source>
        <translation>%2: arvon on oltava nollaa suurempi kokonaisluku, ei &quot;%1&quot;.<byte value="xd"/>
Lankaa ei lisätty.</translation>
    </message>
    <message>
        <source>%1 Could Not Be Added To The Yarn Bank (%2).<byte value="xd"/>
The Yarn Bank Is As It Was.</source>
        <translation>Lankaa %1 ei voitu lisätä lankapankkiin (%2).<byte value="xd"/>
Lankapankki on ennallaan.</translation>
    </message>
    <message>
        <source>Please Choose A Yarn From The Yarn Bank For %1, Or Add It To The Yarn Bank.</source>
        <translation>Valitse lankapankista lanka kohteelle %1 tai lisää se lankapankkiin.</translation>
    </message>
    <message>
        <source>Check The Construction Of The Draft And Click Next</source>
        <translation>Tarkista kudontakaavion rakenne ja napsauta Seuraava</translation>
    </message>
    <message>
        <source>Enter The Length Of Warp And The Warp Waste For The Draft</source>
        <translation>Anna kudontakaavion loimen pituus ja loimihukka</translation>
    </message>
</context>
<context>
    <name>carvolin::FabricPreviewWindow</name>
    <message>
        <source>Fabric Preview</source>
        <translation>Kankaan esikatselu</translation>
    </message>
    <message>
        <source>&amp;Weave:</source>
        <translation>S&amp;idos:</translation>
    </message>
    <message>
        <source>Weave</source>
        <translation>Sidos</translation>
    </message>
    <message>
        <source>&amp;Fit Width</source>
        <translation>&amp;Sovita leveyteen</translation>
    </message>
    <message>
        <source>The whole width of the warp in the window</source>
        <translation>Loimen koko leveys ikkunassa</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Todellinen koko</translation>
    </message>
    <message>
        <source>An inch of cloth an inch on this screen</source>
        <translation>Tuuma kangasta on tuuma tällä näytöllä</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Lähennä</translation>
    </message>
    <message>
        <source>Closer (Ctrl++)</source>
        <translation>Lähemmäs (Ctrl++)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>L&amp;oitonna</translation>
    </message>
    <message>
        <source>Further away (Ctrl+-)</source>
        <translation>Kauemmas (Ctrl+-)</translation>
    </message>
    <message>
        <source>&amp;Ruler:</source>
        <translation>&amp;Viivain:</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Viivain</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>tuumat</translation>
    </message>
    <message>
        <source>Centimetres</source>
        <translation>senttimetrit</translation>
    </message>
    <message>
        <source>&amp;Colours:</source>
        <translation>Vä&amp;rit:</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Värit</translation>
    </message>
    <message>
        <source>Of The Yarns Chosen</source>
        <translation>Valittujen lankojen</translation>
    </message>
    <message>
        <source>Of The Draft</source>
        <translation>Kudontakaavion</translation>
    </message>
    <message>
        <source>&amp;Save Picture…</source>
        <translation>Tallenna &amp;kuva…</translation>
    </message>
    <message>
        <source>Write the cloth to a PNG picture</source>
        <translation>Tallenna kangas PNG-kuvaksi</translation>
    </message>
    <message>
        <source>&amp;Draft Editor</source>
        <translation>Kudontakaavion &amp;muokkaus</translation>
    </message>
    <message>
        <source>Draw and change the draft the cloth is woven from</source>
        <translation>Piirrä ja muuta kudontakaaviota, jonka mukaan kangas kudotaan</translation>
    </message>
    <message>
        <source>&amp;Yarns:</source>
        <translation>La&amp;ngat:</translation>
    </message>
    <message>
        <source>Yarns</source>
        <translation>Langat</translation>
    </message>
    <message>
        <source>The design&apos;s own draft is drawn</source>
        <translation>Suunnitelman oma kudontakaavio on piirretty</translation>
    </message>
    <message>
        <source>no colour</source>
        <extracomment>stands where a yarn&apos;s colour name would</extracomment>
        <translation>ei väriä</translation>
    </message>
    <message>
        <source>Warp: %1 - %2 - %3 of the warp</source>
        <extracomment>%1 is the yarn, %2 its colour, %3 its share, as &quot;12.5%&quot;</extracomment>
        <translation>Loimi: %1 - %2 - %3 loimesta</translation>
    </message>
    <message>
        <source>Weft: %1 - %2 - %3 of the weft</source>
        <translation>Kude: %1 - %2 - %3 kuteesta</translation>
    </message>
    <message>
        <source>The design&apos;s yarns are no longer the draft&apos;s: the draft is drawn in its own colours</source>
        <translation>Suunnitelman langat eivät enää ole kudontakaavion lankoja: kudontakaavio piirretään sen omilla väreillä</translation>
    </message>
    <message>
        <source>Shown at %1% of actual size, the whole width</source>
        <translation>Näytetään %1 % todellisesta koosta, koko leveys</translation>
    </message>
    <message>
        <source>Shown at %1% of actual size</source>
        <translation>Näytetään %1 % todellisesta koosta</translation>
    </message>
    <message>
        <source>Size Of The Picture In Pixels, Width x Height (For Example 1200 x 800):</source>
        <translation>Kuvan koko pikseleinä, leveys x korkeus (esimerkiksi 1200 x 800):</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Tallenna kuva</translation>
    </message>
    <message>
        <source>The Size Of The Picture Must Be Two Whole Numbers From 16 To 10000, Such As 1200 x 800 - Please Try Again</source>
        <translation>Kuvan koon on oltava kaksi kokonaislukua väliltä 16 - 10000, esimerkiksi 1200 x 800 - yritä uudelleen</translation>
    </message>
    <message>
        <source>PNG Pictures (*.png)</source>
        <translation>PNG-kuvat (*.png)</translation>
    </message>
    <message>
        <source>The Picture Could Not Be Written To %1 - Please Choose Another Folder Or Name</source>
        <translation>Kuvaa ei voitu kirjoittaa tiedostoon %1 - valitse toinen kansio tai nimi</translation>
    </message>
</context>
<context>
    <name>carvolin::InstructionsWindow</name>
    <message>
        <source>Instructions</source>
        <translation>Ohjeet</translation>
    </message>
</context>
<context>
    <name>carvolin::MainFrame</name>
    <message>
        <source>Your Yarn Bank Has Been Made, With A Few Starter Yarns, At:
%1

Copy This File To Keep A Backup Of Your Yarns.</source>
        <translation>Lankapankkisi on luotu, ja siinä on muutama aloituslanka:
%1

Kopioi tämä tiedosto, niin lankojesi tiedoista on varmuuskopio.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Tallennettu %1</translation>
    </message>
    <message>
        <source>The Recovery File Could Not Be Written: %1</source>
        <translation>Palautustiedostoa ei voitu kirjoittaa: %1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Muokkaa</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Kumoa</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Tee uudelleen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>T&amp;allenna</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Ohjeet</translation>
    </message>
    <message>
        <source>Fa&amp;bric Preview</source>
        <translation>Kankaan &amp;esikatselu</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>O&amp;hje</translation>
    </message>
    <message>
        <source>&amp;About Carvolin</source>
        <translation>&amp;Tietoja Carvolinista</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Näytä</translation>
    </message>
    <message>
        <source>Yarn Bank &amp;Table</source>
        <translation>Lankapankin &amp;taulukko</translation>
    </message>
    <message>
        <source>&amp;Draft Editor</source>
        <translation>Kudontakaavion &amp;muokkaus</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Yksiköt</translation>
    </message>
    <message>
        <source>&amp;Imperial - Inches, Yards And Pounds</source>
        <translation>&amp;Brittiläiset - tuumat, jaardit ja paunat</translation>
    </message>
    <message>
        <source>&amp;Metric - Centimetres, Metres And Kilograms</source>
        <translation>&amp;Metriset - senttimetrit, metrit ja kilogrammat</translation>
    </message>
    <message>
        <source>&amp;On Hand Counts In</source>
        <translation>&amp;Varastomäärien yksikkö</translation>
    </message>
    <message>
        <source>&amp;Pounds Or Kilograms</source>
        <translation>&amp;Paunat tai kilogrammat</translation>
    </message>
    <message>
        <source>&amp;Ounces Or Grams</source>
        <translation>&amp;Unssit tai grammat</translation>
    </message>
    <message>
        <source>About Carvolin</source>
        <translation>Tietoja Carvolinista</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tiedosto</translation>
    </message>
    <message>
        <source>Make &amp;New Fabric</source>
        <translation>&amp;Uusi kangas</translation>
    </message>
    <message>
        <source>&amp;Read File</source>
        <translation>&amp;Avaa tiedosto</translation>
    </message>
    <message>
        <source>&amp;Plan From Finished Size...</source>
        <translation>Suunnittele &amp;valmiista koosta...</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Tallenna &amp;nimellä…</translation>
    </message>
    <message>
        <source>Yarn Bank &amp;Location…</source>
        <translation>Lankapankin &amp;sijainti…</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>Written To %1</source>
        <translation>Kirjoitettu tiedostoon %1</translation>
    </message>
    <message>
        <source>Enter Basic Construction Of Fabric</source>
        <translation>Anna kankaan perusrakenne</translation>
    </message>
    <message>
        <source>Do You Want To Save Fabric Construction ?</source>
        <translation>Haluatko tallentaa kankaan rakenteen?</translation>
    </message>
    <message>
        <source>Save Data ?</source>
        <translation>Tallennetaanko tiedot?</translation>
    </message>
    <message>
        <source>%1

The Yarn Bank Chosen Before Is Used Instead.</source>
        <translation>%1

Sen sijaan käytetään aiemmin valittua lankapankkia.</translation>
    </message>
    <message>
        <source>%1

The Yarn Bank Shows No Yarns Until The Server Answers; File &gt; Yarn Bank Location… Chooses Another Place.</source>
        <translation>%1

Lankapankissa ei näy lankoja, ennen kuin palvelin vastaa; Tiedosto &gt; Lankapankin sijainti… valitsee toisen paikan.</translation>
    </message>
</context>
<context>
    <name>carvolin::MainMenuPage</name>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Päävalikko - valitse, miten jatketaan</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Päävalikko</translation>
    </message>
    <message>
        <source>Yarn weight and cost planning for hand weavers
Version %1</source>
        <translation>Lankojen painon ja hinnan suunnittelu käsinkutojille
Versio %1</translation>
    </message>
    <message>
        <source>New Work</source>
        <translation>Uusi työ</translation>
    </message>
    <message>
        <source> Read Saved Fabric </source>
        <translation> Avaa tallennettu kangas </translation>
    </message>
    <message>
        <source>  Make New         Fabric</source>
        <extracomment>the run of blanks sets where the caption breaks into two lines on its button</extracomment>
        <translation>  Uusi         kangas</translation>
    </message>
    <message>
        <source>Convert Yarn        Size</source>
        <extracomment>the run of blanks sets where the caption breaks into two lines on its button</extracomment>
        <translation>Muunna        lankanumero</translation>
    </message>
    <message>
        <source>    Yarn Information</source>
        <translation>    Lankatiedot</translation>
    </message>
    <message>
        <source>  Supplier Information</source>
        <translation>  Toimittajatiedot</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>Avaa tiedosto</translation>
    </message>
    <message>
        <source>Show Weft</source>
        <translation>Näytä kude</translation>
    </message>
    <message>
        <source>Show Warp</source>
        <translation>Näytä loimi</translation>
    </message>
    <message>
        <source> List Of Materials</source>
        <translation> Materiaaliluettelo</translation>
    </message>
    <message>
        <source>Plan From Finished Size</source>
        <translation>Suunnittele valmiista koosta</translation>
    </message>
    <message>
        <source>Show Weft Yarns</source>
        <translation>Näytä kudelangat</translation>
    </message>
    <message>
        <source>Show Warp Yarns</source>
        <translation>Näytä loimilangat</translation>
    </message>
</context>
<context>
    <name>carvolin::MaterialBillPage</name>
    <message>
        <source>Bill Of Material Form - Make Selection To Proceed</source>
        <translation>Materiaaliluettelo - valitse, miten jatketaan</translation>
    </message>
    <message>
        <source>List Of Materials</source>
        <translation>Materiaaliluettelo</translation>
    </message>
    <message>
        <source>Yards Woven:</source>
        <translation>Kudotut jaardit:</translation>
    </message>
    <message>
        <source>Reed Width:</source>
        <translation>Pirran leveys:</translation>
    </message>
    <message>
        <source>Weft Shots / Inch:</source>
        <translation>Kudetta / tuuma:</translation>
    </message>
    <message>
        <source>Warp Waste:</source>
        <translation>Loimihukka:</translation>
    </message>
    <message>
        <source>Weft Pattern Repeat:</source>
        <translation>Kuderaportti:</translation>
    </message>
    <message>
        <source>Warp To Wind - Yards:</source>
        <translation>Luotava loimi - jaardit:</translation>
    </message>
    <message>
        <source>Total Ends:</source>
        <translation>Lankoja yhteensä:</translation>
    </message>
    <message>
        <source>Sett - Ends Per Inch:</source>
        <translation>Loimilankaa/tuuma:</translation>
    </message>
    <message>
        <source>Calculate New Woven Length</source>
        <translation>Laske uusi kudottu pituus</translation>
    </message>
    <message>
        <source>Print Specifications</source>
        <translation>Tulosta kudontaohje</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Tallenna PDF-tiedostoksi</translation>
    </message>
    <message>
        <source>Export Materials…</source>
        <translation>Vie materiaaliluettelo…</translation>
    </message>
    <message>
        <source>Project Record…</source>
        <translation>Projektipäiväkirja…</translation>
    </message>
    <message>
        <source>Yarn To Buy</source>
        <translation>Ostettava lanka</translation>
    </message>
    <message>
        <source>Total To Buy</source>
        <translation>Ostettavaa yhteensä</translation>
    </message>
    <message>
        <source>Shopping List…</source>
        <translation>Ostoslista…</translation>
    </message>
    <message>
        <source>Take From Stash</source>
        <translation>Ota varastosta</translation>
    </message>
    <message>
        <source>Safety Margin:</source>
        <translation>Varmuusvara:</translation>
    </message>
    <message>
        <source>Safety Margin</source>
        <translation>Varmuusvara</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ei varaa</translation>
    </message>
    <message>
        <source>Added to what each yarn needs before the yarn to buy is rounded up to whole put-ups</source>
        <translation>Lisätään kunkin langan tarpeeseen, ennen kuin ostettava lanka pyöristetään ylöspäin kokonaisiin pakkauksiin</translation>
    </message>
    <message>
        <source>Other Pages</source>
        <translation>Muut sivut</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Kude</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Loimi</translation>
    </message>
    <message>
        <source> Main</source>
        <translation> Päävalikko</translation>
    </message>
    <message>
        <source>Print Specifications (Alt+P, %1)</source>
        <translation>Tulosta kudontaohje (Alt+P, %1)</translation>
    </message>
    <message>
        <source>%1 Woven:</source>
        <translation>Kudotut %1:</translation>
    </message>
    <message>
        <source>Reed Width - cm:</source>
        <translation>Pirran leveys - cm:</translation>
    </message>
    <message>
        <source>Weft Shots / cm:</source>
        <translation>Kudetta / cm:</translation>
    </message>
    <message>
        <source>Warp Waste - cm:</source>
        <translation>Loimihukka - cm:</translation>
    </message>
    <message>
        <source>Warp To Wind - %1:</source>
        <translation>Luotava loimi - %1:</translation>
    </message>
    <message>
        <source>Sett - Ends Per cm:</source>
        <translation>Loimilankaa/cm:</translation>
    </message>
    <message>
        <source>Specification Sheet</source>
        <translation>Kudontaohje</translation>
    </message>
    <message>
        <source>Save Specifications As PDF</source>
        <translation>Tallenna kudontaohje PDF-tiedostoksi</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-tiedostot (*.pdf)</translation>
    </message>
    <message>
        <source>%1 Already Exists.<byte value="xd"/>
Do You Want To Replace It ?</source>
        <translation>%1 on jo olemassa.<byte value="xd"/>
Haluatko korvata sen?</translation>
    </message>
</context>
<context>
    <name>carvolin::NavigatorBar</name>
    <message>
        <source>First</source>
        <translation>Ensimmäinen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Edellinen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seuraava</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Viimeinen</translation>
    </message>
</context>
<context>
    <name>carvolin::Page</name>
    <message>
        <source>Check The Figure</source>
        <translation>Tarkista luku</translation>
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
        <translation>Kappalemäärä:</translation>
    </message>
    <message>
        <source>Finished Length Of One Piece - Inches:</source>
        <translation>Yhden kappaleen valmis pituus - tuumat:</translation>
    </message>
    <message>
        <source>Finished Length Of One Piece - Centimetres:</source>
        <translation>Yhden kappaleen valmis pituus - senttimetrit:</translation>
    </message>
    <message>
        <source>Finished Width - Inches:</source>
        <translation>Valmis leveys - tuumat:</translation>
    </message>
    <message>
        <source>Finished Width - Centimetres:</source>
        <translation>Valmis leveys - senttimetrit:</translation>
    </message>
    <message>
        <source>Hem Or Fringe Allowance - Inches:</source>
        <translation>Päärme- tai hapsuvara - tuumat:</translation>
    </message>
    <message>
        <source>Hem Or Fringe Allowance - Centimetres:</source>
        <translation>Päärme- tai hapsuvara - senttimetrit:</translation>
    </message>
    <message>
        <source>Extra Length For Sampling - Inches:</source>
        <translation>Lisäpituus koekudontaan - tuumat:</translation>
    </message>
    <message>
        <source>Extra Length For Sampling - Centimetres:</source>
        <translation>Lisäpituus koekudontaan - senttimetrit:</translation>
    </message>
    <message>
        <source>Loom Waste - Inches:</source>
        <translation>Loimihukka - tuumat:</translation>
    </message>
    <message>
        <source>Loom Waste - Centimetres:</source>
        <translation>Loimihukka - senttimetrit:</translation>
    </message>
    <message>
        <source>Ends Per Inch (Sett):</source>
        <translation>Loimitiheys - lankaa/tuuma:</translation>
    </message>
    <message>
        <source>Ends Per Centimetre (Sett):</source>
        <translation>Loimitiheys - lankaa/cm:</translation>
    </message>
    <message>
        <source>Picks Per Inch:</source>
        <translation>Kudetta/tuuma:</translation>
    </message>
    <message>
        <source>Picks Per Centimetre:</source>
        <translation>Kudetta/cm:</translation>
    </message>
    <message>
        <source>Take-Up In Length - Percent:</source>
        <translation>Kudonnan kutistuma - prosenttia:</translation>
    </message>
    <message>
        <source>Shrinkage In Length - Percent:</source>
        <translation>Pituuskutistuma - prosenttia:</translation>
    </message>
    <message>
        <source>Draw-In In Width - Percent:</source>
        <translation>Kapeneminen - prosenttia:</translation>
    </message>
    <message>
        <source>Shrinkage In Width - Percent:</source>
        <translation>Leveyskutistuma - prosenttia:</translation>
    </message>
    <message>
        <source>Ends In One Warp Pattern Repeat:</source>
        <translation>Loimilankoja yhdessä loimiraportissa:</translation>
    </message>
    <message>
        <source>Take-Up:</source>
        <translation>Kudonnan kutistuma:</translation>
    </message>
    <message>
        <source>Shrinkage In Length:</source>
        <translation>Pituuskutistuma:</translation>
    </message>
    <message>
        <source>Draw-In:</source>
        <translation>Kapeneminen:</translation>
    </message>
    <message>
        <source>Shrinkage In Width:</source>
        <translation>Leveyskutistuma:</translation>
    </message>
    <message>
        <source>Plan From Finished Size</source>
        <translation>Suunnittele valmiista koosta</translation>
    </message>
    <message>
        <source>The size of one finished piece; blank allowances and percentages count as 0</source>
        <translation>Yhden valmiin kappaleen koko; tyhjät varat ja prosentit lasketaan nollaksi</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Yksiköt:</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Yksiköt</translation>
    </message>
    <message>
        <source>Inches And Yards</source>
        <translation>Tuumat ja jaardit</translation>
    </message>
    <message>
        <source>Centimetres And Metres</source>
        <translation>Senttimetrit ja metrit</translation>
    </message>
    <message>
        <source>Plan Figures</source>
        <translation>Suunnitellut luvut</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Laske</translation>
    </message>
    <message>
        <source>Use These Figures</source>
        <translation>Käytä näitä lukuja</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Päävalikko</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Päävalikko - valitse, miten jatketaan</translation>
    </message>
    <message>
        <source>Your Own Figures, From Finished Projects Like This Cloth</source>
        <translation>Omat lukusi tämänkaltaisista valmiista projekteista</translation>
    </message>
    <message>
        <source>Weave:</source>
        <translation>Sidos:</translation>
    </message>
    <message>
        <source>Weave</source>
        <translation>Sidos</translation>
    </message>
    <message>
        <source>Main Warp Yarn:</source>
        <translation>Pääloimilanka:</translation>
    </message>
    <message>
        <source>Main Warp Yarn</source>
        <translation>Pääloimilanka</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Käytä</translation>
    </message>
    <message>
        <source>Any Yarn</source>
        <translation>Mikä tahansa lanka</translation>
    </message>
    <message>
        <source>Not yet: no two finished projects like this one measured it</source>
        <translation>Ei vielä: tätä ei ole mitattu kahdessa tällaisessa projektissa</translation>
    </message>
    <message>
        <source>Use %1</source>
        <extracomment>the name a screen reader gives the button: &quot;Use&quot; and the figure it puts in the box</extracomment>
        <translation>Käytä %1</translation>
    </message>
    <message>
        <source>Using These Figures Starts A New Fabric, Which Clears The Weft And Warp Yarns Of The Design On Hand.
Do You Want To Start A New Fabric?</source>
        <translation>Näiden lukujen käyttö aloittaa uuden kankaan, jolloin avoinna olevan suunnitelman kude- ja loimilangat tyhjennetään.
Haluatko aloittaa uuden kankaan?</translation>
    </message>
    <message>
        <source>Start A New Fabric?</source>
        <translation>Aloitetaanko uusi kangas?</translation>
    </message>
</context>
<context>
    <name>carvolin::ProjectRecordWindow</name>
    <message>
        <source>Planned</source>
        <translation>Suunniteltu</translation>
    </message>
    <message>
        <source>Planned:</source>
        <translation>Suunniteltu:</translation>
    </message>
    <message>
        <source>Warped</source>
        <translation>Luotu</translation>
    </message>
    <message>
        <source>Warped:</source>
        <translation>Luotu:</translation>
    </message>
    <message>
        <source>Off The Loom</source>
        <translation>Leikattu kangaspuilta</translation>
    </message>
    <message>
        <source>Off The Loom:</source>
        <translation>Leikattu:</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Finished:</source>
        <translation>Valmis:</translation>
    </message>
    <message>
        <source>Project Record - %1</source>
        <translation>Projektipäiväkirja - %1</translation>
    </message>
    <message>
        <source>The Cloth</source>
        <translation>Kangas</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nimi:</translation>
    </message>
    <message>
        <source>&amp;Weave:</source>
        <translation>S&amp;idos:</translation>
    </message>
    <message>
        <source>yyyy-mm-dd</source>
        <extracomment>how a date is typed in the box: year, month, day in digits</extracomment>
        <translation>vvvv-kk-pp</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Tänään</translation>
    </message>
    <message>
        <source>Today: %1</source>
        <extracomment>the name a screen reader gives the Today button beside a date box</extracomment>
        <translation>Tänään: %1</translation>
    </message>
    <message>
        <source>The Plan</source>
        <translation>Suunnitelma</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Mitattu</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>a measurement box&apos;s label: its caption and a colon</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>What Really Happened</source>
        <translation>Miten kävi</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Hävikki</translation>
    </message>
    <message>
        <source>Real</source>
        <translation>Todellinen</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Ero</translation>
    </message>
    <message>
        <source>Yarns - %1</source>
        <translation>Langat - %1</translation>
    </message>
    <message>
        <source>Yarns</source>
        <translation>Langat</translation>
    </message>
    <message>
        <source>Yarn</source>
        <translation>Lanka</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Yksikkö</translation>
    </message>
    <message>
        <source>Bill Asked</source>
        <translation>Luettelon määrä</translation>
    </message>
    <message>
        <source>Set Aside</source>
        <translation>Varattu</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Jäljellä</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Käytetty</translation>
    </message>
    <message>
        <source>Used - Asked</source>
        <translation>Käytetty - luettelon määrä</translation>
    </message>
    <message>
        <source>Type what you set aside for the cloth (the bill&apos;s figure when blank) and what was left after weaving</source>
        <translation>Kirjoita, mitä varasit kankaaseen (tyhjänä luettelon luku), ja mitä jäi kutomisen jälkeen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Muistiinpanot</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Valokuvat</translation>
    </message>
    <message>
        <source>Double-click a photo (or press Enter) to see it full size</source>
        <translation>Kaksoisnapsauta valokuvaa (tai paina Enter), niin näet sen täysikokoisena</translation>
    </message>
    <message>
        <source>&amp;Add Photo…</source>
        <translation>&amp;Lisää valokuva…</translation>
    </message>
    <message>
        <source>Remove Photo</source>
        <translation>Poista valokuva</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Tallenna</translation>
    </message>
    <message>
        <source>&amp;Print Project Sheet…</source>
        <translation>T&amp;ulosta projektiarkki…</translation>
    </message>
    <message>
        <source>Save Sheet As P&amp;DF…</source>
        <translation>Tallenna arkki &amp;PDF-tiedostoksi…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sulje</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Loimi</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Kude</translation>
    </message>
    <message>
        <source>Please Give The Project A Name</source>
        <translation>Anna projektille nimi</translation>
    </message>
    <message>
        <source>The Date %1 Must Be Written Like 2027-01-31 - &quot;%2&quot; Was Not Stored</source>
        <translation>Päivämäärä %1 on kirjoitettava muodossa 2027-01-31 - &quot;%2&quot; jätettiin tallentamatta</translation>
    </message>
    <message>
        <source>The Project Record Could Not Be Saved In The Yarn Bank (%1) - Your Figures Are Still In The Window</source>
        <translation>Projektipäiväkirjaa ei voitu tallentaa lankapankkiin (%1) - lukusi ovat yhä ikkunassa</translation>
    </message>
    <message>
        <source>The Photos Of This Project Cannot Be Read (%1)</source>
        <translation>Tämän projektin valokuvia ei voi lukea (%1)</translation>
    </message>
    <message>
        <source>Photo %1</source>
        <translation>Valokuva %1</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 pikseliä</translation>
    </message>
    <message>
        <source>Add A Photo Of The Cloth</source>
        <translation>Lisää valokuva kankaasta</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png)</source>
        <translation>Valokuvat (*.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>The File %1 Cannot Be Read (%2), So No Photo Was Added</source>
        <translation>Tiedostoa %1 ei voi lukea (%2), joten valokuvaa ei lisätty</translation>
    </message>
    <message>
        <source>The Photo Could Not Be Kept In The Yarn Bank (%1)</source>
        <translation>Valokuvaa ei voitu tallentaa lankapankkiin (%1)</translation>
    </message>
    <message>
        <source>Remove Photo %1 From This Project?</source>
        <translation>Poistetaanko valokuva %1 tästä projektista?</translation>
    </message>
    <message>
        <source>The Photo Could Not Be Removed (%1)</source>
        <translation>Valokuvaa ei voitu poistaa (%1)</translation>
    </message>
    <message>
        <source>%1 - Photo %2</source>
        <translation>%1 - valokuva %2</translation>
    </message>
    <message>
        <source>Project Sheet</source>
        <translation>Projektiarkki</translation>
    </message>
    <message>
        <source>Save Project Sheet As PDF</source>
        <translation>Tallenna projektiarkki PDF-tiedostoksi</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-tiedostot (*.pdf)</translation>
    </message>
    <message>
        <source>Please Save The Design First: Its Project Record Is Kept With The Design&apos;s File</source>
        <translation>Tallenna ensin suunnitelma: sen projektipäiväkirja säilytetään suunnitelman tiedoston kanssa</translation>
    </message>
    <message>
        <source>Project Records Are Kept In The Yarn Bank, Which Is Not Open - Please Choose Yarn Bank Location In The File Menu</source>
        <translation>Projektipäiväkirjat säilytetään lankapankissa, joka ei ole auki - valitse Tiedosto-valikosta Lankapankin sijainti</translation>
    </message>
    <message>
        <source>The Project Records Cannot Be Read From The Yarn Bank (%1)</source>
        <translation>Projektipäiväkirjoja ei voi lukea lankapankista (%1)</translation>
    </message>
</context>
<context>
    <name>carvolin::ProjectsWindow</name>
    <message>
        <source>Projects</source>
        <translation>Projektit</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Etsi:</translation>
    </message>
    <message>
        <source>Words of a name, a stage, a weave, a yarn or the notes</source>
        <translation>Sanoja nimestä, vaiheesta, sidoksesta, langasta tai muistiinpanoista</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Valokuva</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Vaihe</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Suunniteltu</translation>
    </message>
    <message>
        <source>Warped</source>
        <translation>Luotu</translation>
    </message>
    <message>
        <source>Off The Loom</source>
        <translation>Leikattu kangaspuilta</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Main Yarns</source>
        <translation>Päälangat</translation>
    </message>
    <message>
        <source>&amp;Open Record</source>
        <translation>&amp;Avaa päiväkirja</translation>
    </message>
    <message>
        <source>Open &amp;Design</source>
        <translation>Avaa s&amp;uunnitelma</translation>
    </message>
    <message>
        <source>D&amp;elete…</source>
        <translation>&amp;Poista…</translation>
    </message>
    <message>
        <source>&amp;Undo Delete</source>
        <translation>&amp;Kumoa poisto</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sulje</translation>
    </message>
    <message>
        <source>The Project Records Cannot Be Read From The Yarn Bank (%1)</source>
        <translation>Projektipäiväkirjoja ei voi lukea lankapankista (%1)</translation>
    </message>
    <message>
        <source>The first photo of %1</source>
        <translation>Projektin %1 ensimmäinen valokuva</translation>
    </message>
    <message>
        <source>The Design Of %1 Can No Longer Be Found:
%2
Use Read File To Look For It Elsewhere.</source>
        <translation>Projektin %1 suunnitelmaa ei enää löydy:
%2
Etsi sitä muualta valinnalla Avaa tiedosto.</translation>
    </message>
    <message>
        <source>Delete The Project Record %1 With Its Measurements, Notes And Photos?
Undo Delete Puts It Back Until This Window Is Closed.</source>
        <translation>Poistetaanko projektipäiväkirja %1 mittauksineen, muistiinpanoineen ja valokuvineen?
Kumoa poisto palauttaa sen, kunnes tämä ikkuna suljetaan.</translation>
    </message>
    <message>
        <source>Delete Project?</source>
        <translation>Poistetaanko projekti?</translation>
    </message>
    <message>
        <source>The Project Could Not Be Deleted (%1)</source>
        <translation>Projektia ei voitu poistaa (%1)</translation>
    </message>
    <message>
        <source>The Project Could Not Be Put Back (%1)</source>
        <translation>Projektia ei voitu palauttaa (%1)</translation>
    </message>
    <message>
        <source>Project Records Are Kept In The Yarn Bank, Which Is Not Open - Please Choose Yarn Bank Location In The File Menu</source>
        <translation>Projektipäiväkirjat säilytetään lankapankissa, joka ei ole auki - valitse Tiedosto-valikosta Lankapankin sijainti</translation>
    </message>
    <message>
        <source>Pro&amp;ject Record…</source>
        <translation>&amp;Projektipäiväkirja…</translation>
    </message>
    <message>
        <source>Pr&amp;ojects…</source>
        <translation>Proj&amp;ektit…</translation>
    </message>
</context>
<context>
    <name>carvolin::RecordNavigator</name>
    <message>
        <source>No yarn database has been chosen.</source>
        <translation>Lankatietokantaa ei ole valittu.</translation>
    </message>
    <message>
        <source>Yarn Description</source>
        <translation>Langan kuvaus</translation>
    </message>
    <message>
        <source>Yield</source>
        <translation>Juoksevuus</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Hinta</translation>
    </message>
    <message>
        <source>Fiber Contents</source>
        <translation>Materiaali</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Toimittaja</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Muistiinpanot</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Väri</translation>
    </message>
    <message>
        <source>SupplierName</source>
        <translation>Toimittajan nimi</translation>
    </message>
    <message>
        <source>ContactName</source>
        <translation>Yhteyshenkilö</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Osoite</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Postitoimipaikka</translation>
    </message>
    <message>
        <source>StateOrProvince</source>
        <translation>Alue</translation>
    </message>
    <message>
        <source>PostalCode</source>
        <translation>Postinumero</translation>
    </message>
    <message>
        <source>PhoneNumber</source>
        <translation>Puhelin</translation>
    </message>
    <message>
        <source>FaxNumber</source>
        <translation>Faksi</translation>
    </message>
    <message>
        <source>EmailAddress</source>
        <translation>Sähköposti</translation>
    </message>
    <message>
        <source>Web URL  www</source>
        <translation>Verkkosivu www</translation>
    </message>
    <message>
        <source>The yarn database is not open, so no yarn can be added.</source>
        <translation>Lankatietokanta ei ole auki, joten lankaa ei voi lisätä.</translation>
    </message>
    <message>
        <source>The yarn database is not open, so no supplier can be added.</source>
        <translation>Lankatietokanta ei ole auki, joten toimittajaa ei voi lisätä.</translation>
    </message>
    <message>
        <source>The %1 is too long: at most %2 characters fit, and it has %3.</source>
        <translation>%1 on liian pitkä: siihen mahtuu enintään %2 merkkiä, ja siinä on %3.</translation>
    </message>
    <message>
        <source>The yield (yards per pound) must be a number, such as 3360; &quot;%1&quot; is not a number.</source>
        <translation>Juoksevuuden (jaardia/pauna) on oltava luku, esimerkiksi 3360; &quot;%1&quot; ei ole luku.</translation>
    </message>
    <message>
        <source>The yield (yards per pound) %1 is too big; it can be at most %2.</source>
        <translation>Juoksevuus (jaardia/pauna) %1 on liian suuri; se voi olla enintään %2.</translation>
    </message>
    <message>
        <source>The cost per pound %1 is too big to keep.</source>
        <translation>Paunan hinta %1 on liian suuri tallennettavaksi.</translation>
    </message>
    <message>
        <source>The cost per pound must be an amount of money, such as 18.50; &quot;%1&quot; is not a number.</source>
        <translation>Paunan hinnan on oltava rahamäärä, esimerkiksi 18.50; &quot;%1&quot; ei ole luku.</translation>
    </message>
    <message>
        <source>The Yield - Yards/Pound Box Is Empty.
Every Figure Of A Yarn Needs Its Yield: Type The Yards Per Pound (Such As 3360), Or Double-Click The Box To Work It Out With The Converter, Then Save Again.</source>
        <translation>Ruutu Juoksevuus - yd/lb on tyhjä.
Langan kaikkiin lukuihin tarvitaan sen juoksevuus: kirjoita jaardit paunaa kohti (esimerkiksi 3360) tai kaksoisnapsauta ruutua ja laske se muuntimella, ja tallenna sitten uudelleen.</translation>
    </message>
    <message>
        <source>The yarn bank is full: yarn numbers cannot go past %1, so the yarn has not been saved.</source>
        <translation>Lankapankki on täynnä: lankojen numerot eivät voi ylittää lukua %1, joten lankaa ei ole tallennettu.</translation>
    </message>
    <message>
        <source>Press Save/Update Again To Store Yours Over Theirs, Or Cancel To Keep Theirs.</source>
        <translation>Paina Tallenna/päivitä uudelleen, niin omat tietosi tallennetaan toisen tietojen päälle, tai Peruuta, niin toisen tiedot säilyvät.</translation>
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
        <translation>Joku muu muutti tätä lankaa sen jälkeen, kun luit sen, joten mitään ei poistettu.

Toisen käyttäjän arvot nyt:
%1

Kirjoittamasi on yhä näytöllä. %2</translation>
    </message>
    <message>
        <source>Someone Else Changed This Yarn Since You Read It, So Nothing Was Saved.

Their Values Now:
%1

What You Typed Is Still On Screen. %2</source>
        <translation>Joku muu muutti tätä lankaa sen jälkeen, kun luit sen, joten mitään ei tallennettu.

Toisen käyttäjän arvot nyt:
%1

Kirjoittamasi on yhä näytöllä. %2</translation>
    </message>
    <message>
        <source>Someone Else Changed This Supplier Since You Read It, So Nothing Was Deleted.

Their Values Now:
%1

What You Typed Is Still On Screen. %2</source>
        <translation>Joku muu muutti tätä toimittajaa sen jälkeen, kun luit sen, joten mitään ei poistettu.

Toisen käyttäjän arvot nyt:
%1

Kirjoittamasi on yhä näytöllä. %2</translation>
    </message>
    <message>
        <source>Someone Else Changed This Supplier Since You Read It, So Nothing Was Saved.

Their Values Now:
%1

What You Typed Is Still On Screen. %2</source>
        <translation>Joku muu muutti tätä toimittajaa sen jälkeen, kun luit sen, joten mitään ei tallennettu.

Toisen käyttäjän arvot nyt:
%1

Kirjoittamasi on yhä näytöllä. %2</translation>
    </message>
    <message>
        <source>Someone Else Deleted This Yarn From The Yarn Bank, So Nothing Was Saved.

What You Typed Is Still On Screen: Press Save/Update To Store It As A New Yarn, Or Cancel To Let It Go.</source>
        <translation>Joku muu poisti tämän langan lankapankista, joten mitään ei tallennettu.

Kirjoittamasi on yhä näytöllä: paina Tallenna/päivitä, niin se tallennetaan uutena lankana, tai Peruuta, niin se hylätään.</translation>
    </message>
    <message>
        <source>Someone Else Deleted This Supplier From The Yarn Bank, So Nothing Was Saved.

What You Typed Is Still On Screen: Press Save/Update To Store It As A New Supplier, Or Cancel To Let It Go.</source>
        <translation>Joku muu poisti tämän toimittajan lankapankista, joten mitään ei tallennettu.

Kirjoittamasi on yhä näytöllä: paina Tallenna/päivitä, niin se tallennetaan uutena toimittajana, tai Peruuta, niin se hylätään.</translation>
    </message>
    <message>
        <source>The Yarn Was Not Saved</source>
        <translation>lankaa ei tallennettu</translation>
    </message>
    <message>
        <source>The Supplier Was Not Saved</source>
        <translation>toimittajaa ei tallennettu</translation>
    </message>
    <message>
        <source>The Yarn Could Not Be Saved.</source>
        <translation>Lankaa ei voitu tallentaa.</translation>
    </message>
    <message>
        <source>The Supplier Could Not Be Saved.</source>
        <translation>Toimittajaa ei voitu tallentaa.</translation>
    </message>
    <message>
        <source>The yarn database is not open, so the yarn cannot be saved.</source>
        <translation>Lankatietokanta ei ole auki, joten lankaa ei voi tallentaa.</translation>
    </message>
    <message>
        <source>The yarn database is not open, so the supplier cannot be saved.</source>
        <translation>Lankatietokanta ei ole auki, joten toimittajaa ei voi tallentaa.</translation>
    </message>
    <message>
        <source>The Yarn Was Not Deleted</source>
        <translation>lankaa ei poistettu</translation>
    </message>
    <message>
        <source>The Supplier Was Not Deleted</source>
        <translation>toimittajaa ei poistettu</translation>
    </message>
    <message>
        <source>The Yarn Could Not Be Deleted.</source>
        <translation>Lankaa ei voitu poistaa.</translation>
    </message>
    <message>
        <source>The Supplier Could Not Be Deleted.</source>
        <translation>Toimittajaa ei voitu poistaa.</translation>
    </message>
    <message>
        <source>Someone Else Had Already Deleted This Yarn From The Yarn Bank.</source>
        <translation>Joku muu oli jo poistanut tämän langan lankapankista.</translation>
    </message>
    <message>
        <source>Someone Else Had Already Deleted This Supplier From The Yarn Bank.</source>
        <translation>Joku muu oli jo poistanut tämän toimittajan lankapankista.</translation>
    </message>
    <message>
        <source>Press Delete Again To Delete It As It Is Now.</source>
        <translation>Paina Poista uudelleen, niin se poistetaan sellaisena kuin se nyt on.</translation>
    </message>
</context>
<context>
    <name>carvolin::RecordPage</name>
    <message>
        <source>Add New</source>
        <translation>Lisää uusi</translation>
    </message>
    <message>
        <source>Save/UpDate</source>
        <translation>Tallenna/päivitä</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Muokkaa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Päävalikko</translation>
    </message>
    <message>
        <source>Add New Yarn</source>
        <translation>Lisää uusi lanka</translation>
    </message>
    <message>
        <source>Save/Update</source>
        <translation>Tallenna/päivitä</translation>
    </message>
    <message>
        <source>Edit Yarn</source>
        <translation>Muokkaa lankaa</translation>
    </message>
</context>
<context>
    <name>carvolin::StashWindow</name>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Tulosta…</translation>
    </message>
    <message>
        <source>Save As P&amp;DF…</source>
        <translation>Tallenna &amp;PDF-tiedostoksi…</translation>
    </message>
    <message>
        <source>E&amp;xport CSV…</source>
        <translation>&amp;Vie CSV…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sulje</translation>
    </message>
    <message>
        <source>Save %1 As PDF</source>
        <translation>Tallenna %1 PDF-tiedostoksi</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-tiedostot (*.pdf)</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>Vie %1</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-tiedostot (*.csv)</translation>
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
        <translation>Tallennetaanko tämän toimittajan muutokset?
%1</translation>
    </message>
    <message>
        <source>Delete This Supplier?
%1</source>
        <translation>Poistetaanko tämä toimittaja?
%1</translation>
    </message>
    <message>
        <source>Supplier Information</source>
        <translation>Toimittajatiedot</translation>
    </message>
    <message>
        <source>Suppliers</source>
        <translation>Toimittajat</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Toimittaja</translation>
    </message>
    <message>
        <source>Supplier number</source>
        <translation>Toimittajan numero</translation>
    </message>
    <message>
        <source>New Supplier</source>
        <translation>Uusi toimittaja</translation>
    </message>
    <message>
        <source>Supplier %1 of %2</source>
        <translation>Toimittaja %1/%2</translation>
    </message>
    <message>
        <source>No Supplier Shown</source>
        <translation>Ei näytettävää toimittajaa</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Päävalikko - valitse, miten jatketaan</translation>
    </message>
    <message>
        <source>Supplier:</source>
        <translation>Toimittaja:</translation>
    </message>
    <message>
        <source>Contact:</source>
        <translation>Yhteyshenkilö:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Osoite:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Postitoimipaikka:</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>of an address: the state or province</extracomment>
        <translation>Alue:</translation>
    </message>
    <message>
        <source>Zip Code:</source>
        <translation>Postinumero:</translation>
    </message>
    <message>
        <source>Phone Number:</source>
        <translation>Puhelin:</translation>
    </message>
    <message>
        <source>Fax Number:</source>
        <translation>Faksi:</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>Sähköposti:</translation>
    </message>
    <message>
        <source>Web Site http://www.</source>
        <translation>Verkkosivu http://www.</translation>
    </message>
</context>
<context>
    <name>carvolin::WarpPage</name>
    <message>
        <source>Warp Form - Make Selection To Proceed</source>
        <translation>Loimi - valitse, miten jatketaan</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Loimi</translation>
    </message>
    <message>
        <source>Warp yarns</source>
        <translation>Loimilangat</translation>
    </message>
    <message>
        <source>YID</source>
        <translation>Nro</translation>
    </message>
    <message>
        <source>Warp Pattern Repeat:</source>
        <translation>Loimiraportti:</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>Jäljellä:</translation>
    </message>
    <message>
        <source>Warp Ends:</source>
        <translation>Loimilankoja:</translation>
    </message>
    <message>
        <source>Select Yarn</source>
        <translation>Valitse lanka</translation>
    </message>
    <message>
        <source> Number Of      Warp Ends</source>
        <translation> Loimilankojen      määrä</translation>
    </message>
    <message>
        <source>X</source>
        <extracomment>the multiplication sign between the ends and the number of repeats</extracomment>
        <translation>X</translation>
    </message>
    <message>
        <source>Number Of Repeats:</source>
        <translation>Raporttien määrä:</translation>
    </message>
    <message>
        <source>Extra Ends</source>
        <translation>Lisälangat</translation>
    </message>
    <message>
        <source>Add Yarn</source>
        <translation>Lisää lanka</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Kude</translation>
    </message>
    <message>
        <source> Main</source>
        <translation> Päävalikko</translation>
    </message>
    <message>
        <source>Save Fabric Construction</source>
        <translation>Tallenna kankaan rakenne</translation>
    </message>
    <message>
        <source> List Of Materials</source>
        <translation> Materiaaliluettelo</translation>
    </message>
    <message>
        <source>Fabric Preview</source>
        <translation>Kankaan esikatselu</translation>
    </message>
    <message>
        <source>Warp To Wind - Yards:</source>
        <translation>Luotava loimi - jaardit:</translation>
    </message>
    <message>
        <source>Total Ends:</source>
        <translation>Lankoja yhteensä:</translation>
    </message>
    <message>
        <source>Sett - Ends Per Inch:</source>
        <translation>Loimilankaa/tuuma:</translation>
    </message>
    <message>
        <source>Enter Weft Information</source>
        <translation>Anna kuteen tiedot</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Päävalikko - valitse, miten jatketaan</translation>
    </message>
    <message>
        <source>Warp To Wind - %1:</source>
        <translation>Luotava loimi - %1:</translation>
    </message>
    <message>
        <source>Sett - Ends Per cm:</source>
        <translation>Loimilankaa/cm:</translation>
    </message>
</context>
<context>
    <name>carvolin::WeftPage</name>
    <message>
        <source>Enter Weft Information</source>
        <translation>Anna kuteen tiedot</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Kude</translation>
    </message>
    <message>
        <source>Weft yarns</source>
        <translation>Kudelangat</translation>
    </message>
    <message>
        <source>Reed Width:</source>
        <translation>Pirran leveys:</translation>
    </message>
    <message>
        <source>Weft Repeat:</source>
        <translation>Kuderaportti:</translation>
    </message>
    <message>
        <source>Shots/inch:</source>
        <translation>Kudetta/tuuma:</translation>
    </message>
    <message>
        <source>Change Reed Width</source>
        <translation>Muuta pirran leveyttä</translation>
    </message>
    <message>
        <source>Change Weft Repeat</source>
        <translation>Muuta kuderaporttia</translation>
    </message>
    <message>
        <source>Change Weft Shots/Inch</source>
        <translation>Muuta kudetiheyttä</translation>
    </message>
    <message>
        <source>Select Yarn</source>
        <translation>Valitse lanka</translation>
    </message>
    <message>
        <source> Shots/Repeat</source>
        <translation> Kuteita</translation>
    </message>
    <message>
        <source>Add Yarn</source>
        <translation>Lisää lanka</translation>
    </message>
    <message>
        <source> List Of Materials</source>
        <translation> Materiaaliluettelo</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Loimi</translation>
    </message>
    <message>
        <source> Main</source>
        <translation> Päävalikko</translation>
    </message>
    <message>
        <source>Fabric Preview</source>
        <translation>Kankaan esikatselu</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Päävalikko - valitse, miten jatketaan</translation>
    </message>
    <message>
        <source>Bill Of Material Form - Make Selection To Proceed</source>
        <translation>Materiaaliluettelo - valitse, miten jatketaan</translation>
    </message>
    <message>
        <source>Reed Width - cm:</source>
        <translation>Pirran leveys - cm:</translation>
    </message>
    <message>
        <source>Shots/cm:</source>
        <translation>Kudetta/cm:</translation>
    </message>
    <message>
        <source>Change Weft Shots/cm</source>
        <translation>Muuta kudetiheyttä</translation>
    </message>
    <message>
        <source>Warp Form - Make Selection To Proceed</source>
        <translation>Loimi - valitse, miten jatketaan</translation>
    </message>
</context>
<context>
    <name>carvolin::YarnBankLocationDialog</name>
    <message>
        <source>Yarn Bank Location</source>
        <translation>Lankapankin sijainti</translation>
    </message>
    <message>
        <source>Where do the yarns and suppliers live?</source>
        <translation>Missä langat ja toimittajat säilytetään?</translation>
    </message>
    <message>
        <source>This &amp;computer</source>
        <translation>Tämä &amp;tietokone</translation>
    </message>
    <message>
        <source>A &amp;shared server</source>
        <translation>&amp;Jaettu palvelin</translation>
    </message>
    <message>
        <source>Shared server</source>
        <translation>Jaettu palvelin</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Palvelin:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>P&amp;ortti:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Tietokanta:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Käyttäjänimi:</translation>
    </message>
    <message>
        <source>&amp;TLS:</source>
        <extracomment>the encryption of the connection to the server</extracomment>
        <translation>T&amp;LS:</translation>
    </message>
    <message>
        <source>The password comes from ~/.pgpass, or is asked for once.</source>
        <translation>Salasana otetaan tiedostosta ~/.pgpass tai kysytään kerran.</translation>
    </message>
    <message>
        <source>Test Co&amp;nnection</source>
        <translation>Testaa &amp;yhteys</translation>
    </message>
    <message>
        <source>Copy This Computer&apos;s Yarn Bank To The Server</source>
        <translation>Kopioi tämän tietokoneen lankapankki palvelimelle</translation>
    </message>
    <message>
        <source>&amp;Use This Yarn Bank</source>
        <translation>&amp;Käytä tätä lankapankkia</translation>
    </message>
    <message>
        <source>Please Fill In The Host Box With The Shared Server&apos;s Host.</source>
        <translation>Kirjoita Palvelin-ruutuun jaetun palvelimen nimi.</translation>
    </message>
    <message>
        <source>Please Fill In The Database Box With The Shared Server&apos;s Database.</source>
        <translation>Kirjoita Tietokanta-ruutuun jaetun palvelimen tietokanta.</translation>
    </message>
    <message>
        <source>Please Fill In The User Name Box With The Shared Server&apos;s User Name.</source>
        <translation>Kirjoita Käyttäjänimi-ruutuun jaetun palvelimen käyttäjänimi.</translation>
    </message>
    <message>
        <source>The Host, Database Or User Name Holds A Character A Server Address Cannot Carry; Please Check Them.</source>
        <translation>Palvelimessa, tietokannassa tai käyttäjänimessä on merkki, jota palvelimen osoitteessa ei voi olla; tarkista ne.</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Testaa yhteys</translation>
    </message>
    <message>
        <source>The Server Answered. The Database %1 Is Empty: The Yarn Bank&apos;s Tables Will Be Made When You Use It, And This Computer&apos;s Yarns Can Then Be Copied Into It.</source>
        <translation>Palvelin vastasi. Tietokanta %1 on tyhjä: lankapankin taulut luodaan, kun otat sen käyttöön, ja tämän tietokoneen langat voi sitten kopioida siihen.</translation>
    </message>
    <message>
        <source>The Server Answered. The Database %1 Holds A Yarn Bank Of %2 Yarns.</source>
        <translation>Palvelin vastasi. Tietokannassa %1 on lankapankki, jossa on %2 lankaa.</translation>
    </message>
    <message>
        <source>The Server Answered. The Database %1 Holds A Yarn Bank.</source>
        <translation>Palvelin vastasi. Tietokannassa %1 on lankapankki.</translation>
    </message>
    <message>
        <source>Copy Every Yarn And Supplier Of This Computer&apos;s Yarn Bank
%1
To The Database %2 On %3?</source>
        <translation>Kopioidaanko tämän tietokoneen lankapankin
%1
kaikki langat ja toimittajat palvelimen %3 tietokantaan %2?</translation>
    </message>
    <message>
        <source>Copy Yarn Bank</source>
        <translation>Kopioi lankapankki</translation>
    </message>
    <message>
        <source>The Project Records Could Not Be Copied (%1); They Are Still In This Computer&apos;s Yarn Bank.</source>
        <translation>Projektipäiväkirjoja ei voitu kopioida (%1); ne ovat yhä tämän tietokoneen lankapankissa.</translation>
    </message>
    <message>
        <source>%1 Project Records Were Copied With Their Photos.</source>
        <translation>%1 projektipäiväkirjaa kopioitiin valokuvineen.</translation>
    </message>
</context>
<context>
    <name>carvolin::YarnBankModel</name>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Kuvaus</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Väri</translation>
    </message>
    <message>
        <source>Fiber Contents</source>
        <translation>Materiaali</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>column heading: the yarn&apos;s count, such as 8/2</extracomment>
        <translation>Lankanumero</translation>
    </message>
    <message>
        <source>Yield - Yards/Pound</source>
        <translation>Juoksevuus - jaardia/pauna</translation>
    </message>
    <message>
        <source>Cost Per Pound</source>
        <translation>Hinta/pauna</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Toimittaja</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Muistiinpanot</translation>
    </message>
    <message>
        <source>Press Enter To Store Yours Over Theirs, Or Esc To Keep Theirs.</source>
        <translation>Paina Enter, niin omat tietosi tallennetaan toisen tietojen päälle, tai Esc, niin toisen tiedot säilyvät.</translation>
    </message>
    <message>
        <source>Someone Else Deleted This Yarn From The Yarn Bank, So Nothing Was Saved.</source>
        <translation>Joku muu poisti tämän langan lankapankista, joten mitään ei tallennettu.</translation>
    </message>
    <message>
        <source>This Yarn Could Not Be Found In The Yarn Bank Table.</source>
        <translation>Tätä lankaa ei löytynyt lankapankin taulukosta.</translation>
    </message>
</context>
<context>
    <name>carvolin::YarnBankPage</name>
    <message>
        <source>Save Changes To This Yarn?
%1</source>
        <translation>Tallennetaanko tämän langan muutokset?
%1</translation>
    </message>
    <message>
        <source>Delete This Yarn?
%1</source>
        <translation>Poistetaanko tämä lanka?
%1</translation>
    </message>
    <message>
        <source>Yarn Information</source>
        <translation>Lankatiedot</translation>
    </message>
    <message>
        <source>Yarn Bank</source>
        <translation>Lankapankki</translation>
    </message>
    <message>
        <source>Yarn</source>
        <translation>Lanka</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Kuvaus:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Väri:</translation>
    </message>
    <message>
        <source>Colour swatch</source>
        <translation>Värinäyte</translation>
    </message>
    <message>
        <source>Fiber Contents:</source>
        <translation>Materiaali:</translation>
    </message>
    <message>
        <source>Yield - Yards/Pound:</source>
        <translation>Juoksevuus - yd/lb:</translation>
    </message>
    <message>
        <source>Cost Per Pound:</source>
        <translation>Hinta/pauna:</translation>
    </message>
    <message>
        <source>Supplier:</source>
        <translation>Toimittaja:</translation>
    </message>
    <message>
        <source>Select Supplier:</source>
        <translation>Valitse toimittaja:</translation>
    </message>
    <message>
        <source>Put-Up:</source>
        <translation>Pakkaus:</translation>
    </message>
    <message>
        <source>like 250 g cone</source>
        <extracomment>&quot;250 g cone&quot; is typed as shown: the box takes the words cone, skein and tube</extracomment>
        <translation>esim. 250 g cone</translation>
    </message>
    <message>
        <source>How the yarn is sold: the weight of one cone, skein or tube with its unit, like 250 g cone, 1 lb skein or 8 oz tube</source>
        <extracomment>the examples 250 g cone, 1 lb skein and 8 oz tube are typed as shown: the box takes these words</extracomment>
        <translation>Miten lanka myydään: yhden kartion, vyyhdin tai hylsyn paino yksikköineen, esimerkiksi 250 g cone, 1 lb skein tai 8 oz tube</translation>
    </message>
    <message>
        <source>Yarn Number:</source>
        <translation>Numero:</translation>
    </message>
    <message>
        <source>New Yarn</source>
        <translation>Uusi lanka</translation>
    </message>
    <message>
        <source>Yarn %1 of %2</source>
        <translation>Lanka %1/%2</translation>
    </message>
    <message>
        <source>No Yarn Shown</source>
        <translation>Ei näytettävää lankaa</translation>
    </message>
    <message>
        <source>Yarn Bank Table</source>
        <translation>Lankapankin taulukko</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Päävalikko - valitse, miten jatketaan</translation>
    </message>
    <message>
        <source>Damaged File - Read Only: The Yarns That Could Be Read</source>
        <translation>Vahingoittunut tiedosto - vain luku: ne langat, jotka voitiin lukea</translation>
    </message>
    <message>
        <source>Yield - Metres/Kilogram:</source>
        <translation>Juoksevuus - m/kg:</translation>
    </message>
    <message>
        <source>Cost Per Kilogram:</source>
        <translation>Hinta/kg:</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>a box&apos;s caption followed by the colon that ends every caption of the page</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>The yarn database is not open, so no yarn can be added.</source>
        <translation>Lankatietokanta ei ole auki, joten lankaa ei voi lisätä.</translation>
    </message>
    <message>
        <source>Check The Figure</source>
        <translation>Tarkista luku</translation>
    </message>
    <message>
        <source>The Yarn Was Saved But Its Colour Swatch Could Not Be Stored (%1) - Please Choose The Colour Again And Save</source>
        <translation>Lanka tallennettiin, mutta sen värinäytettä ei voitu tallentaa (%1) - valitse väri uudelleen ja tallenna</translation>
    </message>
    <message>
        <source>No swatch chosen; %1 is guessed from the colour&apos;s name</source>
        <translation>Värinäytettä ei ole valittu; %1 on arvattu värin nimestä</translation>
    </message>
    <message>
        <source>Swatch %1</source>
        <translation>Värinäyte %1</translation>
    </message>
    <message>
        <source>%1. Click, or press Enter or Space, to choose the yarn&apos;s colour (Alt+O).</source>
        <extracomment>%1 is what the swatch shows, a whole phrase such as &quot;Swatch #1f3a93&quot;</extracomment>
        <translation>%1. Valitse langan väri napsauttamalla tai painamalla Enter tai välilyönti (Alt+O).</translation>
    </message>
    <message>
        <source>Counted %1</source>
        <translation>Laskettu %1</translation>
    </message>
    <message>
        <source>The Put-Up Could Not Be Stored (%1) - Please Type It Again</source>
        <translation>Pakkausta ei voitu tallentaa (%1) - kirjoita se uudelleen</translation>
    </message>
    <message>
        <source>Please Add Or Choose A Yarn Before Choosing Its Colour</source>
        <translation>Lisää tai valitse lanka, ennen kuin valitset sen värin</translation>
    </message>
    <message>
        <source>Yarn Colour</source>
        <translation>Langan väri</translation>
    </message>
    <message>
        <source>This yarn is no longer in the yarn bank.</source>
        <translation>Tätä lankaa ei enää ole lankapankissa.</translation>
    </message>
</context>
<context>
    <name>carvolin::YarnBankTableWindow</name>
    <message>
        <source>Yarn Bank Table</source>
        <translation>Lankapankin taulukko</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Etsi:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Etsi</translation>
    </message>
    <message>
        <source>Words of the yarn, such as navy cotton 5/2</source>
        <translation>Langan sanoja, esimerkiksi tummansininen puuvilla 5/2</translation>
    </message>
    <message>
        <source>Yarns</source>
        <translation>Langat</translation>
    </message>
    <message>
        <source>Check The Figure</source>
        <translation>Tarkista luku</translation>
    </message>
    <message>
        <source>%1 yarns</source>
        <translation>%1 lankaa</translation>
    </message>
    <message>
        <source>%1 yarns so far</source>
        <translation>%1 lankaa tähän mennessä</translation>
    </message>
    <message>
        <source>%1 of %2 yarns found</source>
        <translation>%1/%2 lankaa löytyi</translation>
    </message>
    <message>
        <source>%1 of %2 yarns found so far</source>
        <translation>%1/%2 lankaa löytyi tähän mennessä</translation>
    </message>
    <message>
        <source>&amp;Sort By %1</source>
        <extracomment>%1 is a column heading of the yarn bank table</extracomment>
        <translation>&amp;Lajittele: %1</translation>
    </message>
    <message>
        <source>Sort By %1, &amp;Reversed</source>
        <extracomment>%1 is a column heading of the yarn bank table</extracomment>
        <translation>Lajittele: %1, &amp;käänteinen</translation>
    </message>
    <message>
        <source>Save Changes To This Yarn?
%1</source>
        <translation>Tallennetaanko tämän langan muutokset?
%1</translation>
    </message>
</context>
<context>
    <name>carvolin::YarnListPage</name>
    <message>
        <source>Other Pages</source>
        <translation>Muut sivut</translation>
    </message>
</context>
<context>
    <name>carvolin::YarnUnitsProxy</name>
    <message>
        <source>Yield - Metres/Kilogram</source>
        <translation>Juoksevuus - metriä/kg</translation>
    </message>
    <message>
        <source>Cost Per Kilogram</source>
        <translation>Hinta/kg</translation>
    </message>
    <message>
        <source>The yield (metres per kilogram) must be a number, such as 6773; &quot;%1&quot; is not a number.</source>
        <translation>Juoksevuuden (metriä/kg) on oltava luku, esimerkiksi 6773; &quot;%1&quot; ei ole luku.</translation>
    </message>
    <message>
        <source>The yield (metres per kilogram) %1 is too big; it can be at most %2.</source>
        <translation>Juoksevuus (metriä/kg) %1 on liian suuri; se voi olla enintään %2.</translation>
    </message>
    <message>
        <source>The cost per kilogram %1 is too big to keep.</source>
        <translation>Kilohinta %1 on liian suuri tallennettavaksi.</translation>
    </message>
    <message>
        <source>The cost per kilogram must be an amount of money, such as 18.50; &quot;%1&quot; is not a number.</source>
        <translation>Kilohinnan on oltava rahamäärä, esimerkiksi 18.50; &quot;%1&quot; ei ole luku.</translation>
    </message>
    <message>
        <source>The Yield - Metres/Kilogram Box Is Empty.
Every Figure Of A Yarn Needs Its Yield: Type The Metres Per Kilogram (Such As 6773), Or Double-Click The Box To Work It Out With The Converter, Then Save Again.</source>
        <translation>Ruutu Juoksevuus - m/kg on tyhjä.
Langan kaikkiin lukuihin tarvitaan sen juoksevuus: kirjoita metrit kilogrammaa kohti (esimerkiksi 6773) tai kaksoisnapsauta ruutua ja laske se muuntimella, ja tallenna sitten uudelleen.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Use the shared yarn bank at a server, as postgresql://user@host:5432/database.</source>
        <translation>Käytä palvelimella olevaa jaettua lankapankkia, esimerkiksi postgresql://user@host:5432/database.</translation>
    </message>
    <message>
        <source>address</source>
        <extracomment>the value the --yarn-bank option takes, in the command-line help</extracomment>
        <translation>osoite</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
Garngewicht und Kosten planen – für das Handweben.

Carvolin ist freie Software: Sie dürfen es unter den Bedingungen der GNU General Public License, Version 3 oder (nach Ihrer Wahl) jeder späteren Version (GPL-3.0-or-later), weitergeben und/oder verändern. Es wird ohne jede Gewährleistung geliefert. Der vollständige Lizenztext steht in der Datei LICENSE, die mit dem Programm kommt, und unter https://www.gnu.org/licenses/gpl-3.0.html.

Erstellt mit:
Qt %2, GNU LGPL Version 3 (LGPL-3.0-only)
SQLite, über den SQL-Treiber von Qt, gemeinfrei
libcsv %3, GNU LGPL Version 2.1 oder später (LGPL-2.1-or-later)</translation>
    </message>
</context>
<context>
    <name>ClothPicture</name>
    <message>
        <source>(guessed from its name)</source>
        <translation>(aus dem Namen geschätzt)</translation>
    </message>
    <message>
        <source>(the draft&apos;s own colour)</source>
        <translation>(die Farbe der Patrone)</translation>
    </message>
    <message>
        <source>(no colour known)</source>
        <translation>(keine Farbe bekannt)</translation>
    </message>
    <message>
        <source>There Are No Warp Or Weft Yarns Yet - Add Yarns On The Weft And Warp Pages To See The Cloth</source>
        <translation>Es gibt noch keine Kett- oder Schussgarne – fügen Sie auf den Seiten Schuss und Kette Garne hinzu, um den Stoff zu sehen</translation>
    </message>
    <message>
        <source>There Are No Warp Yarns Yet - Add Yarns On The Warp Page To See The Cloth</source>
        <translation>Es gibt noch keine Kettgarne – fügen Sie auf der Seite Kette Garne hinzu, um den Stoff zu sehen</translation>
    </message>
    <message>
        <source>There Are No Weft Yarns Yet - Add Yarns On The Weft Page To See The Cloth</source>
        <translation>Es gibt noch keine Schussgarne – fügen Sie auf der Seite Schuss Garne hinzu, um den Stoff zu sehen</translation>
    </message>
</context>
<context>
    <name>ClothThreads</name>
    <message>
        <source>Plain Weave</source>
        <translation>Leinwandbindung</translation>
    </message>
    <message>
        <source>2/2 Twill</source>
        <translation>Köper 2/2</translation>
    </message>
    <message>
        <source>3/1 Twill</source>
        <translation>Köper 3/1</translation>
    </message>
    <message>
        <source>2/2 Basket</source>
        <translation>Panama 2/2</translation>
    </message>
    <message>
        <source>%1-Shaft Draft %2</source>
        <extracomment>the name of an untitled draft: %1 its number of shafts, %2 a code that tells drafts apart</extracomment>
        <translation>%1-schäftige Patrone %2</translation>
    </message>
</context>
<context>
    <name>Construction</name>
    <message>
        <source>Please Enter Warp Pattern Repeat</source>
        <translation>Bitte den Kettrapport eingeben</translation>
    </message>
    <message>
        <source>Please Enter Length Of Warp</source>
        <translation>Bitte die Kettlänge eingeben</translation>
    </message>
    <message>
        <source>Please Enter Warp Waste</source>
        <translation>Bitte den Kettverlust eingeben</translation>
    </message>
    <message>
        <source>Please Enter Width of Yarn In Reed</source>
        <translation>Bitte die Breite im Blatt eingeben</translation>
    </message>
    <message>
        <source>Please Enter Weft Yarns / %1</source>
        <translation>Bitte die Schüsse / %1 eingeben</translation>
    </message>
    <message>
        <source>Please Enter Pattern Repeat Of Weft</source>
        <translation>Bitte den Schussrapport eingeben</translation>
    </message>
    <message>
        <source>Please Enter A Number Of Repeats Of Warp Pattern From -32768 To 32767</source>
        <translation>Bitte eine Anzahl Kettrapporte von -32768 bis 32767 eingeben</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Length Of Warp</source>
        <translation>Bitte eine kleinere Kettlänge eingeben</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Warp Waste</source>
        <translation>Bitte einen kleineren Kettverlust eingeben</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Width of Yarn In Reed</source>
        <translation>Bitte eine kleinere Breite im Blatt eingeben</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Number Of Weft Yarns / %1</source>
        <translation>Bitte eine kleinere Zahl Schüsse / %1 eingeben</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Pattern Repeat Of Weft</source>
        <translation>Bitte einen kleineren Schussrapport eingeben</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Warp Pattern Repeat</source>
        <translation>Bitte einen kleineren Kettrapport eingeben</translation>
    </message>
    <message>
        <source>Please Enter A Length Of Warp Other Than 0</source>
        <translation>Bitte eine Kettlänge ungleich 0 eingeben</translation>
    </message>
    <message>
        <source>Please Enter A Pattern Repeat Of Weft Other Than 0</source>
        <translation>Bitte einen Schussrapport ungleich 0 eingeben</translation>
    </message>
    <message>
        <source>Ends Per %1</source>
        <translation>Kettfäden pro %1</translation>
    </message>
    <message>
        <source>Picks Per %1</source>
        <translation>Schüsse pro %1</translation>
    </message>
    <message>
        <source>%1 In The Reed</source>
        <translation>%1 im Blatt</translation>
    </message>
    <message>
        <source>%1 Of Warp</source>
        <translation>%1 Kette</translation>
    </message>
    <message>
        <source>%1 %2: Is That Right?</source>
        <extracomment>%1 a figure, %2 what it measures (&quot;Picks Per Inch&quot;)</extracomment>
        <translation>%1 %2 – stimmt das?</translation>
    </message>
</context>
<context>
    <name>CsvFormat</name>
    <message>
        <source>The CSV reader could not start.</source>
        <translation>Der CSV-Leser konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Line %1 Has A Quote Out Of Place. A Field With A Quote In It Must Be Wholly In Quotes, With Each Quote Inside Written Twice.</source>
        <translation>In Zeile %1 steht ein Anführungszeichen an falscher Stelle. Ein Feld mit einem Anführungszeichen muss ganz in Anführungszeichen stehen, und jedes Anführungszeichen darin wird doppelt geschrieben.</translation>
    </message>
    <message>
        <source>The Quote Opened On Line %1 Is Never Closed.</source>
        <translation>Das in Zeile %1 geöffnete Anführungszeichen wird nie geschlossen.</translation>
    </message>
</context>
<context>
    <name>CurrencyMenu</name>
    <message>
        <source>&amp;Currency</source>
        <translation>&amp;Währung</translation>
    </message>
    <message>
        <source>&amp;Other Sign…</source>
        <translation>&amp;Anderes Zeichen…</translation>
    </message>
    <message>
        <source>The Sign Of Your Money, Up To 4 Characters (For Example zł, R$, NZ$):</source>
        <translation>Das Zeichen Ihrer Währung, höchstens 4 Zeichen (zum Beispiel zł, R$, NZ$):</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>&quot;%1&quot; Is Too Long For A Currency Sign - Please Use Up To 4 Characters</source>
        <translation>„%1“ ist zu lang für ein Währungszeichen – bitte höchstens 4 Zeichen verwenden</translation>
    </message>
    <message>
        <source>&amp;As The System Sets It (%1)</source>
        <translation>&amp;Wie im System eingestellt (%1)</translation>
    </message>
</context>
<context>
    <name>DesignDocument</name>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Text Files(*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Batch Files (*.bat)</source>
        <translation>Batch-Dateien (*.bat)</translation>
    </message>
    <message>
        <source>The Design Was Saved, But The Plan It Was Made From Could Not Be Written To %1 (%2).<byte value="xd"/>
Please Save The Design Again In Another Folder.</source>
        <translation>Der Entwurf wurde gespeichert, der Plan, aus dem er entstand, konnte aber nicht nach %1 geschrieben werden (%2).<byte value="xd"/>
Bitte den Entwurf noch einmal in einem anderen Ordner speichern.</translation>
    </message>
</context>
<context>
    <name>DesignGrids</name>
    <message>
        <source>g/Metre</source>
        <translation>g/Meter</translation>
    </message>
    <message>
        <source>Lbs/Yard</source>
        <translation>lb/Yard</translation>
    </message>
    <message>
        <source>Yield m/kg</source>
        <translation>Lauflänge m/kg</translation>
    </message>
    <message>
        <source>Yield</source>
        <translation>Lauflänge</translation>
    </message>
    <message>
        <source>Yarn Description</source>
        <translation>Garnbeschreibung</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Shots/Repeat</source>
        <translation>Schüsse/Rapport</translation>
    </message>
    <message>
        <source>YID</source>
        <extracomment>column heading: the yarn&apos;s number in the yarn bank</extracomment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Ends/Repeat</source>
        <translation>Kettfäden/Rapport</translation>
    </message>
    <message>
        <source>Warp Ends</source>
        <translation>Kettfäden</translation>
    </message>
    <message>
        <source>Totals = </source>
        <translation>Summen = </translation>
    </message>
</context>
<context>
    <name>DesignStyle</name>
    <message>
        <source>No yarn in the list holds every word typed. Esc brings the whole list back.</source>
        <translation>Kein Garn der Liste enthält alle getippten Wörter. Esc zeigt wieder die ganze Liste.</translation>
    </message>
</context>
<context>
    <name>DraftDesign</name>
    <message>
        <source>The Draft&apos;s Warp Has More Yarns Than The 30 A Design Can Hold</source>
        <translation>Die Kette der Patrone hat mehr Garne als die 30, die ein Entwurf fassen kann</translation>
    </message>
    <message>
        <source>The Draft&apos;s Weft Has More Yarns Than The 30 A Design Can Hold</source>
        <translation>Der Schuss der Patrone hat mehr Garne als die 30, die ein Entwurf fassen kann</translation>
    </message>
    <message>
        <source>The Draft&apos;s Warp Has More Ends Than A Design Can Hold (32767)</source>
        <translation>Die Kette der Patrone hat mehr Kettfäden, als ein Entwurf fassen kann (32767)</translation>
    </message>
    <message>
        <source>The Draft&apos;s Weft Repeat Has More Picks Than A Design Can Hold (32767)</source>
        <translation>Der Schussrapport der Patrone hat mehr Schüsse, als ein Entwurf fassen kann (32767)</translation>
    </message>
    <message>
        <source>Closing End</source>
        <translation>Abschlussfaden</translation>
    </message>
    <message>
        <source>Extra Ends</source>
        <translation>Zusatzfäden</translation>
    </message>
</context>
<context>
    <name>DraftEditing</name>
    <message>
        <source>Choose The Ends To Work On First</source>
        <translation>Bitte zuerst die Kettfäden wählen, die bearbeitet werden sollen</translation>
    </message>
    <message>
        <source>Choose The Picks To Work On First</source>
        <translation>Bitte zuerst die Schüsse wählen, die bearbeitet werden sollen</translation>
    </message>
    <message>
        <source>A Draft Can Have At Most 100,000 Ends</source>
        <translation>Eine Patrone kann höchstens 100.000 Kettfäden haben</translation>
    </message>
    <message>
        <source>A Draft Can Have At Most 100,000 Picks</source>
        <translation>Eine Patrone kann höchstens 100.000 Schüsse haben</translation>
    </message>
    <message>
        <source>Put The Cursor Where The New Threads Go First</source>
        <translation>Bitte zuerst den Cursor dorthin setzen, wo die neuen Fäden hinkommen</translation>
    </message>
    <message>
        <source>Put The Cursor On The First Thread To Delete</source>
        <translation>Bitte den Cursor auf den ersten Faden setzen, der gelöscht werden soll</translation>
    </message>
    <message>
        <source>A Draft Keeps At Least One End</source>
        <translation>Eine Patrone behält mindestens einen Kettfaden</translation>
    </message>
    <message>
        <source>A Draft Keeps At Least One Pick</source>
        <translation>Eine Patrone behält mindestens einen Schuss</translation>
    </message>
    <message>
        <source>Repeat A Run At Least Once</source>
        <translation>Eine Folge mindestens einmal wiederholen</translation>
    </message>
    <message>
        <source>A Point Needs A Run Of At Least Three Threads</source>
        <translation>Eine Spitze braucht eine Folge von mindestens drei Fäden</translation>
    </message>
    <message>
        <source>The Draft Has No Shafts</source>
        <translation>Die Patrone hat keine Schäfte</translation>
    </message>
    <message>
        <source>The Draft Has No Treadles</source>
        <translation>Die Patrone hat keine Tritte</translation>
    </message>
    <message>
        <source>Put The Cursor On The First Pick To Treadle</source>
        <translation>Bitte den Cursor auf den ersten Schuss setzen, der getreten werden soll</translation>
    </message>
    <message>
        <source>Put The Cursor On The First Pick To Colour</source>
        <translation>Bitte den Cursor auf den ersten Schuss setzen, der gefärbt werden soll</translation>
    </message>
    <message>
        <source>Put The Cursor On The First End To Draw In</source>
        <translation>Bitte den Cursor auf den ersten Kettfaden setzen, der eingezogen werden soll</translation>
    </message>
    <message>
        <source>The Liftplan Has More Than 64 Different Lifts: No Tie-Up Holds It</source>
        <translation>Der Hebeplan hat mehr als 64 verschiedene Hebungen: Keine Anschnürung kann ihn fassen</translation>
    </message>
    <message>
        <source>A Draft Has 1 To 64 Shafts</source>
        <translation>Eine Patrone hat 1 bis 64 Schäfte</translation>
    </message>
    <message>
        <source>A Draft Has 1 To 64 Treadles</source>
        <translation>Eine Patrone hat 1 bis 64 Tritte</translation>
    </message>
    <message>
        <source>A Liftplan Has No Treadles: Change It To A Tie-Up First</source>
        <translation>Ein Hebeplan hat keine Tritte: Bitte ihn zuerst in eine Anschnürung umwandeln</translation>
    </message>
    <message>
        <source>Choose A Yarn To Paint With First</source>
        <translation>Bitte zuerst ein Garn zum Malen wählen</translation>
    </message>
</context>
<context>
    <name>DraftImport</name>
    <message>
        <source>Check The Figure</source>
        <translation>Zahl prüfen</translation>
    </message>
    <message>
        <source>Ends Per Centimetre</source>
        <translation>Kettfäden pro Zentimeter</translation>
    </message>
    <message>
        <source>Ends Per Inch</source>
        <translation>Kettfäden pro Zoll</translation>
    </message>
    <message>
        <source>Picks Per Centimetre</source>
        <translation>Schüsse pro Zentimeter</translation>
    </message>
    <message>
        <source>Picks Per Inch</source>
        <translation>Schüsse pro Zoll</translation>
    </message>
    <message>
        <source>The WIF File Does Not Give The %1 Of The Draft.<byte value="xd"/>
Please Enter The %1:</source>
        <translation>Die WIF-Datei nennt für die Patrone keine Angabe „%1“.<byte value="xd"/>
Bitte „%1“ eingeben:</translation>
    </message>
    <message>
        <source>Import WIF</source>
        <translation>WIF importieren</translation>
    </message>
    <message>
        <source>The %1 Must Be A Number Above 0 And Up To 1000, Not &quot;%2&quot;.<byte value="xd"/>
Nothing Was Imported.</source>
        <translation>„%1“ muss eine Zahl über 0 und bis 1000 sein, nicht „%2“.<byte value="xd"/>
Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>WIF Files (*.wif)</source>
        <translation>WIF-Dateien (*.wif)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The File %1 Could Not Be Read (%2).</source>
        <translation>Die Datei %1 konnte nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>%1 Cannot Be Imported.<byte value="xd"/>
%2<byte value="xd"/>
Nothing Was Imported.</source>
        <translation>%1 kann nicht importiert werden.<byte value="xd"/>
%2<byte value="xd"/>
Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>%1 Cannot Be Imported.<byte value="xd"/>
%2.<byte value="xd"/>
Nothing Was Imported.</source>
        <translation>%1 kann nicht importiert werden.<byte value="xd"/>
%2.<byte value="xd"/>
Es wurde nichts importiert.</translation>
    </message>
</context>
<context>
    <name>DraftPrint</name>
    <message>
        <source>%1 Shafts, Liftplan</source>
        <translation>%1 Schäfte, Hebeplan</translation>
    </message>
    <message>
        <source>%1 Shafts, %2 Treadles</source>
        <translation>%1 Schäfte, %2 Tritte</translation>
    </message>
    <message>
        <source>Rising Shed</source>
        <translation>Hochfach</translation>
    </message>
    <message>
        <source>Sinking Shed</source>
        <translation>Tieffach</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Patrone</translation>
    </message>
    <message>
        <source> - %1 Ends, %2 Picks In The Repeat; %3; %4</source>
        <translation> – %1 Kettfäden, %2 Schüsse im Rapport; %3; %4</translation>
    </message>
    <message>
        <source>Ends %1–%2, Picks %3–%4</source>
        <translation>Kettfäden %1–%2, Schüsse %3–%4</translation>
    </message>
</context>
<context>
    <name>DraftYarns</name>
    <message>
        <source>Warp colour %1 (%2)</source>
        <translation>Kettfarbe %1 (%2)</translation>
    </message>
    <message>
        <source>Weft colour %1 (%2)</source>
        <translation>Schussfarbe %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ExchangeActions</name>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>%1 Could Not Be Read From The Yarn Database (%2).</source>
        <translation>%1 konnte nicht aus der Garnbank gelesen werden (%2).</translation>
    </message>
    <message>
        <source>Row %1 (Line %2 Of The File): %3</source>
        <translation>Eintrag %1 (Zeile %2 der Datei): %3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Eintrag %1: %2</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Cannot Be Used: %2</source>
        <translation>Die Garnbank %1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>&amp;Import Yarns…</source>
        <translation>Garne &amp;importieren…</translation>
    </message>
    <message>
        <source>Export &amp;Yarn Bank…</source>
        <translation>&amp;Garnbank exportieren…</translation>
    </message>
    <message>
        <source>Export &amp;Suppliers…</source>
        <translation>&amp;Lieferanten exportieren…</translation>
    </message>
    <message>
        <source>Export &amp;WIF…</source>
        <translation>&amp;WIF exportieren…</translation>
    </message>
    <message>
        <source>Im&amp;port WIF…</source>
        <translation>WIF i&amp;mportieren…</translation>
    </message>
    <message>
        <source>Export Yarn Bank</source>
        <translation>Garnbank exportieren</translation>
    </message>
    <message>
        <source>The Yarn Bank</source>
        <extracomment>what could not be read or written, the subject of a sentence</extracomment>
        <translation>Die Garnbank</translation>
    </message>
    <message>
        <source>Export Suppliers</source>
        <translation>Lieferanten exportieren</translation>
    </message>
    <message>
        <source>The Supplier List</source>
        <extracomment>what could not be read or written, the subject of a sentence</extracomment>
        <translation>Die Lieferantenliste</translation>
    </message>
    <message>
        <source>Export Materials</source>
        <translation>Materialliste exportieren</translation>
    </message>
    <message>
        <source>The List Of Materials</source>
        <extracomment>what could not be written, the subject of a sentence</extracomment>
        <translation>Die Materialliste</translation>
    </message>
    <message>
        <source>Please Save Or Cancel The Yarn Or Supplier Being Edited Before Importing Yarns.</source>
        <translation>Bitte erst das Garn oder den Lieferanten, das oder der gerade bearbeitet wird, speichern oder abbrechen, dann Garne importieren.</translation>
    </message>
    <message>
        <source>Import Yarns</source>
        <translation>Garne importieren</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The File %1 Could Not Be Read (%2).</source>
        <translation>Die Datei %1 konnte nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
%2<byte value="xd"/>
Nothing Was Imported.</source>
        <translation>%1<byte value="xd"/>
%2<byte value="xd"/>
Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>%1 Holds No Yarn That Can Be Imported.<byte value="xd"/>
%2</source>
        <translation>%1 enthält kein Garn, das importiert werden kann.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Every Yarn In %1 Is Already In The Yarn Bank.<byte value="xd"/>
Nothing Was Imported.</source>
        <translation>Jedes Garn aus %1 ist schon in der Garnbank.<byte value="xd"/>
Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Suppliers To Be Added To The Supplier List: %1.</source>
        <translation>Lieferanten, die zur Lieferantenliste hinzukommen: %1.</translation>
    </message>
    <message>
        <source>The File Is Not UTF-8 Text, So It Was Read As Windows-1252.</source>
        <translation>Die Datei ist kein UTF-8-Text und wurde daher als Windows-1252 gelesen.</translation>
    </message>
    <message>
        <source>Columns Not Used: %1.</source>
        <translation>Nicht verwendete Spalten: %1.</translation>
    </message>
    <message>
        <source>… And %1 More, Listed Under Show Details.</source>
        <translation>… und %1 weitere, aufgeführt unter „Details anzeigen“.</translation>
    </message>
    <message>
        <source>Choose Import To Store Them, Or Cancel To Store Nothing.</source>
        <translation>„Importieren“ speichert sie, „Abbrechen“ speichert nichts.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>The Yarns Could Not Be Stored (%1).<byte value="xd"/>
Nothing Was Imported; The Yarn Bank Is As It Was.</source>
        <translation>Die Garne konnten nicht gespeichert werden (%1).<byte value="xd"/>
Es wurde nichts importiert; die Garnbank ist unverändert.</translation>
    </message>
    <message>
        <source>Export WIF</source>
        <translation>WIF exportieren</translation>
    </message>
    <message>
        <source>WIF Files (*.wif)</source>
        <translation>WIF-Dateien (*.wif)</translation>
    </message>
    <message>
        <source>The WIF File</source>
        <extracomment>what could not be written, the subject of a sentence</extracomment>
        <translation>Die WIF-Datei</translation>
    </message>
    <message>
        <source>A WIF File Needs Warp Ends And Weft Shots.<byte value="xd"/>
Please Add The Warp And Weft Yarns Of The Design, Then Export The WIF File.</source>
        <translation>Eine WIF-Datei braucht Kettfäden und Schüsse.<byte value="xd"/>
Bitte die Kett- und Schussgarne des Entwurfs hinzufügen und dann die WIF-Datei exportieren.</translation>
    </message>
    <message numerus="yes">
        <source>%n Of The Yarns In This File Are Already In The Yarn Bank (Same Description, Color And Supplier).<byte value="xd"/>
Skip Them And Add Only The Others?</source>
        <translation>
            <numerusform>%n Garn dieser Datei ist schon in der Garnbank (gleiche Beschreibung, Farbe und Lieferant).<byte value="xd"/>
Es überspringen und nur die anderen hinzufügen?</numerusform>
            <numerusform>%n Garne dieser Datei sind schon in der Garnbank (gleiche Beschreibung, Farbe und Lieferant).<byte value="xd"/>
Sie überspringen und nur die anderen hinzufügen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Yarns From %1 Will Be Added To The Yarn Bank.</source>
        <translation>
            <numerusform>%n Garn aus %1 wird zur Garnbank hinzugefügt.</numerusform>
            <numerusform>%n Garne aus %1 werden zur Garnbank hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Yarns Already In The Yarn Bank Will Be Skipped.</source>
        <translation>
            <numerusform>%n Garn, das schon in der Garnbank ist, wird übersprungen.</numerusform>
            <numerusform>%n Garne, die schon in der Garnbank sind, werden übersprungen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Yarns Were Added To The Yarn Bank.</source>
        <translation>
            <numerusform>%n Garn wurde zur Garnbank hinzugefügt.</numerusform>
            <numerusform>%n Garne wurden zur Garnbank hinzugefügt.</numerusform>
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
        <translation>Die Stoffdaten konnten nicht gespeichert werden unter:
%1

%2

Eine frühere Datei dieses Namens bleibt unverändert, und der Entwurf ist noch da – bitte einen anderen Ordner oder Dateinamen wählen und noch einmal speichern</translation>
    </message>
    <message>
        <source>The Fabric Data File Could Not Be Read:
%1

Line %2: %3

The Design On Show Has Not Been Changed - Please Choose A File Saved With &quot;Save Fabric Construction&quot;</source>
        <extracomment>%2 is the line&apos;s number, %3 what is wrong with it</extracomment>
        <translation>Die Stoffdatei konnte nicht gelesen werden:
%1

Zeile %2: %3

Der angezeigte Entwurf wurde nicht verändert – bitte eine Datei wählen, die mit „Stoffaufbau speichern“ gespeichert wurde</translation>
    </message>
    <message>
        <source>The Fabric Data File Could Not Be Read:
%1

%2

The Design On Show Has Not Been Changed - Please Choose A File Saved With &quot;Save Fabric Construction&quot;</source>
        <translation>Die Stoffdatei konnte nicht gelesen werden:
%1

%2

Der angezeigte Entwurf wurde nicht verändert – bitte eine Datei wählen, die mit „Stoffaufbau speichern“ gespeichert wurde</translation>
    </message>
</context>
<context>
    <name>FabricFileReader</name>
    <message>
        <source>the yarn ID of weft yarn %1</source>
        <translation>die Nummer von Schussgarn %1</translation>
    </message>
    <message>
        <source>the yarn ID of warp yarn %1</source>
        <translation>die Nummer von Kettgarn %1</translation>
    </message>
    <message>
        <source>the yield of weft yarn %1</source>
        <translation>die Lauflänge von Schussgarn %1</translation>
    </message>
    <message>
        <source>the yield of warp yarn %1</source>
        <translation>die Lauflänge von Kettgarn %1</translation>
    </message>
    <message>
        <source>the shots of weft yarn %1</source>
        <translation>die Schüsse von Schussgarn %1</translation>
    </message>
    <message>
        <source>the shots of warp yarn %1</source>
        <translation>die Schüsse von Kettgarn %1</translation>
    </message>
    <message>
        <source>the weight of weft yarn %1</source>
        <translation>das Gewicht von Schussgarn %1</translation>
    </message>
    <message>
        <source>the weight of warp yarn %1</source>
        <translation>das Gewicht von Kettgarn %1</translation>
    </message>
    <message>
        <source>the cost of weft yarn %1</source>
        <translation>die Kosten von Schussgarn %1</translation>
    </message>
    <message>
        <source>the cost of warp yarn %1</source>
        <translation>die Kosten von Kettgarn %1</translation>
    </message>
    <message>
        <source>the repeat ends of weft yarn %1</source>
        <translation>die Rapportfäden von Schussgarn %1</translation>
    </message>
    <message>
        <source>the repeat ends of warp yarn %1</source>
        <translation>die Rapportfäden von Kettgarn %1</translation>
    </message>
    <message>
        <source>%1 Is A WIF Draft, Not A Fabric Design - Use File &gt; Import WIF To Read It</source>
        <translation>%1 ist eine WIF-Patrone, kein Stoffentwurf – zum Lesen Datei &gt; WIF importieren verwenden</translation>
    </message>
    <message>
        <source>%1 Is Not A Fabric Design</source>
        <translation>%1 ist kein Stoffentwurf</translation>
    </message>
    <message>
        <source>%1 Is Not A Number</source>
        <extracomment>%1 is the label the file gives the figure, as &quot;Reed Width&quot;</extracomment>
        <translation>%1 ist keine Zahl</translation>
    </message>
    <message>
        <source>The value %1 given for %2 is out of the range this program can hold.</source>
        <extracomment>%2 names the figure, as &quot;the reed width&quot;</extracomment>
        <translation>Der Wert %1 für %2 liegt außerhalb dessen, was dieses Programm fassen kann.</translation>
    </message>
    <message>
        <source>the reed width</source>
        <translation>die Blattbreite</translation>
    </message>
    <message>
        <source>the picks per inch</source>
        <translation>die Schüsse pro Zoll</translation>
    </message>
    <message>
        <source>the weft pattern repeat</source>
        <translation>den Schussrapport</translation>
    </message>
    <message>
        <source>the warp pattern repeat</source>
        <translation>den Kettrapport</translation>
    </message>
    <message>
        <source>the number of warp ends</source>
        <translation>die Anzahl Kettfäden</translation>
    </message>
    <message>
        <source>the warp length</source>
        <translation>die Kettlänge</translation>
    </message>
    <message>
        <source>the warp waste</source>
        <translation>den Kettverlust</translation>
    </message>
    <message>
        <source>The value %1 given for the number of warp repeats is out of the range this program can hold (-32768 to 32767).</source>
        <translation>Der Wert %1 für die Anzahl Kettrapporte liegt außerhalb dessen, was dieses Programm fassen kann (-32768 bis 32767).</translation>
    </message>
    <message>
        <source>The file ends where the number of weft yarns should follow.</source>
        <translation>Die Datei endet dort, wo die Anzahl der Schussgarne folgen sollte.</translation>
    </message>
    <message>
        <source>The file ends where the number of warp yarns should follow.</source>
        <translation>Die Datei endet dort, wo die Anzahl der Kettgarne folgen sollte.</translation>
    </message>
    <message>
        <source>The file announces %1 weft yarns, but a fabric holds at most %2.</source>
        <translation>Die Datei kündigt %1 Schussgarne an, ein Stoff fasst aber höchstens %2.</translation>
    </message>
    <message>
        <source>The file announces %1 warp yarns, but a fabric holds at most %2.</source>
        <translation>Die Datei kündigt %1 Kettgarne an, ein Stoff fasst aber höchstens %2.</translation>
    </message>
    <message>
        <source>The value %1 given for %2 is not a number.</source>
        <extracomment>%2 names the figure, as &quot;the yield of weft yarn 3&quot;</extracomment>
        <translation>Der Wert %1 für %2 ist keine Zahl.</translation>
    </message>
    <message>
        <source>The value %1 given for %2 is out of the range this program can hold (%3 to %4).</source>
        <translation>Der Wert %1 für %2 liegt außerhalb dessen, was dieses Programm fassen kann (%3 bis %4).</translation>
    </message>
    <message>
        <source>The weights or costs of the weft yarns add up to more than this program can hold.</source>
        <translation>Die Gewichte oder Kosten der Schussgarne ergeben zusammen mehr, als dieses Programm fassen kann.</translation>
    </message>
    <message>
        <source>The weights or costs of the warp yarns add up to more than this program can hold.</source>
        <translation>Die Gewichte oder Kosten der Kettgarne ergeben zusammen mehr, als dieses Programm fassen kann.</translation>
    </message>
    <message>
        <source>The repeat ends of the warp yarns add up to %1, more than this program can hold (32767).</source>
        <translation>Die Rapportfäden der Kettgarne ergeben zusammen %1, mehr als dieses Programm fassen kann (32767).</translation>
    </message>
    <message>
        <source>It is not an ordinary file (a device or a pipe, perhaps), so it cannot be a fabric data file.</source>
        <translation>Es ist keine gewöhnliche Datei (vielleicht ein Gerät oder eine Pipe) und kann daher keine Stoffdatei sein.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>The file could not be opened (%1).</source>
        <translation>Die Datei konnte nicht geöffnet werden (%1).</translation>
    </message>
    <message>
        <source>At %1 bytes it is far too large to be a fabric data file.</source>
        <translation>Mit %1 Bytes ist sie viel zu groß für eine Stoffdatei.</translation>
    </message>
    <message>
        <source>The file could not be read (%1).</source>
        <translation>Die Datei konnte nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>At more than %1 bytes it is far too large to be a fabric data file.</source>
        <translation>Mit mehr als %1 Bytes ist sie viel zu groß für eine Stoffdatei.</translation>
    </message>
    <message numerus="yes">
        <source>The file ends inside weft yarn %1: line %2 announces %n weft yarns of %3 lines each.</source>
        <translation>
            <numerusform>Die Datei endet mitten in Schussgarn %1: Zeile %2 kündigt %n Schussgarn mit je %3 Zeilen an.</numerusform>
            <numerusform>Die Datei endet mitten in Schussgarn %1: Zeile %2 kündigt %n Schussgarne mit je %3 Zeilen an.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file ends inside warp yarn %1: line %2 announces %n warp yarns of %3 lines each.</source>
        <translation>
            <numerusform>Die Datei endet mitten in Kettgarn %1: Zeile %2 kündigt %n Kettgarn mit je %3 Zeilen an.</numerusform>
            <numerusform>Die Datei endet mitten in Kettgarn %1: Zeile %2 kündigt %n Kettgarne mit je %3 Zeilen an.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FabricFileWriter</name>
    <message>
        <source>%1: there is no folder %2</source>
        <extracomment>%1 is the system&apos;s own reason, %2 the folder</extracomment>
        <translation>%1: Es gibt keinen Ordner %2</translation>
    </message>
    <message>
        <source>%1: the folder %2 takes no new files and the file itself is read-only</source>
        <translation>%1: Der Ordner %2 nimmt keine neuen Dateien an, und die Datei selbst ist schreibgeschützt</translation>
    </message>
    <message>
        <source>%1: the folder %2 takes no new files</source>
        <translation>%1: Der Ordner %2 nimmt keine neuen Dateien an</translation>
    </message>
    <message>
        <source>%1: the file is read-only</source>
        <translation>%1: Die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>The file could not be created (%1).</source>
        <translation>Die Datei konnte nicht angelegt werden (%1).</translation>
    </message>
    <message>
        <source>Writing the file failed (%1).</source>
        <translation>Das Schreiben der Datei ist fehlgeschlagen (%1).</translation>
    </message>
    <message>
        <source>The file could not be completed (%1).</source>
        <translation>Die Datei konnte nicht fertig geschrieben werden (%1).</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <source>%1 Could Not Be Written To %2 (%3).<byte value="xd"/>
Please Choose Another Folder Or File Name.</source>
        <translation>%1 konnte nicht in %2 geschrieben werden (%3).<byte value="xd"/>
Bitte einen anderen Ordner oder Dateinamen wählen.</translation>
    </message>
    <message>
        <source>Write The Column Headings In %1?

Yes: In %1, To Read Yourself.
No: In English, For Spreadsheets And Weaving Programs That Read Carvolin&apos;s Files.</source>
        <translation>Die Spaltenüberschriften auf %1 schreiben?

Ja: auf %1, zum Selberlesen.
Nein: auf Englisch, für Tabellenkalkulationen und Webprogramme, die die Dateien von Carvolin lesen.</translation>
    </message>
    <message>
        <source>Column Headings</source>
        <translation>Spaltenüberschriften</translation>
    </message>
</context>
<context>
    <name>FinishedSizePlan</name>
    <message>
        <source>Please Enter The %1</source>
        <translation>Bitte „%1“ eingeben</translation>
    </message>
    <message>
        <source>The %1 Must Be A Number - Please Correct It</source>
        <translation>„%1“ muss eine Zahl sein – bitte korrigieren</translation>
    </message>
    <message>
        <source>The %1 Must Be Greater Than 0 - Please Correct It</source>
        <translation>„%1“ muss größer als 0 sein – bitte korrigieren</translation>
    </message>
    <message>
        <source>The %1 Cannot Be Negative - Please Correct It</source>
        <translation>„%1“ darf nicht negativ sein – bitte korrigieren</translation>
    </message>
    <message>
        <source>The %1 Must Be A Percentage From 0 To Less Than 100 - Please Correct It</source>
        <translation>„%1“ muss ein Prozentwert von 0 bis unter 100 sein – bitte korrigieren</translation>
    </message>
    <message>
        <source>Number Of Pieces</source>
        <translation>Anzahl Stück</translation>
    </message>
    <message>
        <source>Finished Length Of One Piece</source>
        <translation>Fertiglänge eines Stücks</translation>
    </message>
    <message>
        <source>Finished Width</source>
        <translation>Fertigbreite</translation>
    </message>
    <message>
        <source>Hem Or Fringe Allowance</source>
        <translation>Zugabe für Saum oder Fransen</translation>
    </message>
    <message>
        <source>Extra Length For Sampling</source>
        <translation>Zugabe für Probeweben</translation>
    </message>
    <message>
        <source>Loom Waste</source>
        <translation>Webverlust</translation>
    </message>
    <message>
        <source>Ends Per Inch</source>
        <translation>Kettfäden pro Zoll</translation>
    </message>
    <message>
        <source>Ends Per Centimetre</source>
        <translation>Kettfäden pro Zentimeter</translation>
    </message>
    <message>
        <source>Picks Per Inch</source>
        <translation>Schüsse pro Zoll</translation>
    </message>
    <message>
        <source>Picks Per Centimetre</source>
        <translation>Schüsse pro Zentimeter</translation>
    </message>
    <message>
        <source>Take-Up In Length</source>
        <translation>Einarbeitung in der Länge</translation>
    </message>
    <message>
        <source>Shrinkage In Length</source>
        <translation>Schrumpfung längs</translation>
    </message>
    <message>
        <source>Draw-In In Width</source>
        <translation>Einsprung in der Breite</translation>
    </message>
    <message>
        <source>Shrinkage In Width</source>
        <translation>Schrumpfung quer</translation>
    </message>
    <message>
        <source>Ends In One Warp Pattern Repeat</source>
        <translation>Kettfäden in einem Kettrapport</translation>
    </message>
    <message>
        <source>The Number Of Pieces Must Be A Whole Number - Please Correct It</source>
        <translation>Die Anzahl Stück muss eine ganze Zahl sein – bitte korrigieren</translation>
    </message>
    <message>
        <source>The Ends In One Warp Pattern Repeat Must Be A Whole Number - Please Correct It</source>
        <translation>Die Kettfäden in einem Kettrapport müssen eine ganze Zahl sein – bitte korrigieren</translation>
    </message>
    <message>
        <source>This Plan Needs More Than %1 Warp Ends - Please Check The Finished Width And The Sett</source>
        <translation>Dieser Plan braucht mehr als %1 Kettfäden – bitte Fertigbreite und Kettdichte prüfen</translation>
    </message>
    <message>
        <source>The Warp Pattern Repeat Is Wider Than The Warp (%1 Ends) - Please Correct It</source>
        <translation>Der Kettrapport ist breiter als die Kette (%1 Kettfäden) – bitte korrigieren</translation>
    </message>
    <message>
        <source>      adding the percentages: %1</source>
        <extracomment>the same figure worked out the shortcut way, by adding the loss percentages</extracomment>
        <translation>      mit addierten Prozentwerten: %1</translation>
    </message>
    <message>
        <source>Woven length of one piece: %1</source>
        <translation>Weblänge eines Stücks: %1</translation>
    </message>
    <message>
        <source>Length to weave: %1</source>
        <translation>Zu webende Länge: %1</translation>
    </message>
    <message>
        <source>Warp length with loom waste: %1</source>
        <translation>Kettlänge mit Webverlust: %1</translation>
    </message>
    <message>
        <source>Width in the reed: %1</source>
        <translation>Breite im Blatt: %1</translation>
    </message>
    <message>
        <source>Warp ends (rounded up to a whole end): %1</source>
        <translation>Kettfäden (auf einen ganzen Faden aufgerundet): %1</translation>
    </message>
    <message>
        <source>%1 repeats of %2 ends make %3 ends, not %4: the width in the reed is then %5</source>
        <translation>%1 Rapporte zu %2 Kettfäden ergeben %3 Kettfäden, nicht %4: Die Breite im Blatt ist dann %5</translation>
    </message>
    <message>
        <source>Width in the reed for %1 ends at the sett: %2</source>
        <translation>Breite im Blatt für %1 Kettfäden bei dieser Kettdichte: %2</translation>
    </message>
    <message>
        <source>Planned With The Finished-Size Planner:</source>
        <translation>Vom Fertigmaß aus geplant:</translation>
    </message>
    <message>
        <source>%1 Piece, Each %2 Long And %3 Wide When Finished</source>
        <translation>%1 Stück, fertig %2 lang und %3 breit</translation>
    </message>
    <message>
        <source>%1 Pieces, Each %2 Long And %3 Wide When Finished</source>
        <translation>%1 Stück, jedes fertig %2 lang und %3 breit</translation>
    </message>
    <message>
        <source>Hems %1 A Piece, Sampling %2, Loom Waste %3</source>
        <translation>Säume %1 pro Stück, Probeweben %2, Webverlust %3</translation>
    </message>
    <message>
        <source>Take-Up %1, Shrinkage In Length %2, Draw-In %3, Shrinkage In Width %4</source>
        <translation>Einarbeitung %1, Schrumpfung längs %2, Einsprung %3, Schrumpfung quer %4</translation>
    </message>
    <message>
        <source>Sett %1 Ends Per %2</source>
        <translation>Kettdichte %1 Kettfäden pro %2</translation>
    </message>
    <message>
        <source>Sett %1 Ends And %2 Picks Per %3</source>
        <translation>Dichte %1 Kettfäden und %2 Schüsse pro %3</translation>
    </message>
    <message>
        <source>Woven Length Of A Piece %1 %2, Warp Length With Loom Waste %3 %2, Width In The Reed %4 %2, %5 Ends</source>
        <translation>Weblänge eines Stücks %1 %2, Kettlänge mit Webverlust %3 %2, Breite im Blatt %4 %2, %5 Kettfäden</translation>
    </message>
    <message numerus="yes">
        <source>Warp pattern: %n repeats of %1 ends</source>
        <translation>
            <numerusform>Kettmuster: %n Rapport zu %1 Kettfäden</numerusform>
            <numerusform>Kettmuster: %n Rapporte zu %1 Kettfäden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FloatCheck</name>
    <message>
        <source>Warp float of %1 ends over picks %2–%3 at end %4 on the back</source>
        <translation>Kettflottung über %1 Schüsse (Schuss %2–%3) bei Kettfaden %4 auf der Rückseite</translation>
    </message>
    <message>
        <source>Warp float of %1 ends over picks %2–%3 at end %4</source>
        <translation>Kettflottung über %1 Schüsse (Schuss %2–%3) bei Kettfaden %4</translation>
    </message>
    <message>
        <source>Weft float of %1 picks over ends %2–%3 at pick %4 on the back</source>
        <translation>Schussflottung über %1 Kettfäden (Kettfaden %2–%3) bei Schuss %4 auf der Rückseite</translation>
    </message>
    <message>
        <source>Weft float of %1 picks over ends %2–%3 at pick %4</source>
        <translation>Schussflottung über %1 Kettfäden (Kettfaden %2–%3) bei Schuss %4</translation>
    </message>
</context>
<context>
    <name>GridAccessible</name>
    <message>
        <source>Open the list of yarns</source>
        <translation>Die Garnliste öffnen</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h2&gt;Instructions&lt;/h2&gt;&lt;p&gt;The guide file, %1, was not found.&lt;/p&gt;&lt;p&gt;Carvolin looked for it in:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;&lt;p&gt;Put %1 into one of these places, or install Carvolin again, and choose Instructions once more.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h2&gt;Anleitung&lt;/h2&gt;&lt;p&gt;Die Datei der Anleitung, %1, wurde nicht gefunden.&lt;/p&gt;&lt;p&gt;Carvolin hat hier gesucht:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;&lt;p&gt;Legen Sie %1 an einen dieser Orte oder installieren Sie Carvolin neu, und wählen Sie dann noch einmal Anleitung.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Carvolin stays in %1.</source>
        <translation>Carvolin bleibt auf %1.</translation>
    </message>
    <message>
        <source>Carvolin will be in %1 from its next start. Close Carvolin and start it again to see it.</source>
        <translation>Carvolin erscheint ab dem nächsten Start auf %1. Schließen Sie Carvolin und starten Sie es neu, um es zu sehen.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>As The System (%1)</source>
        <translation>Wie das System (%1)</translation>
    </message>
</context>
<context>
    <name>MaterialBill</name>
    <message>
        <source>Yarn Description</source>
        <translation>Garnbeschreibung</translation>
    </message>
    <message>
        <source>Color </source>
        <translation>Farbe </translation>
    </message>
    <message>
        <source>m/kg </source>
        <translation>m/kg </translation>
    </message>
    <message>
        <source>Yield </source>
        <translation>yd/lb </translation>
    </message>
    <message>
        <source>Shots/Ends </source>
        <translation>Fäden </translation>
    </message>
    <message>
        <source>g/Metre </source>
        <translation>g/Meter </translation>
    </message>
    <message>
        <source>Lbs/Yard </source>
        <translation>lb/Yard </translation>
    </message>
    <message>
        <source>Total kg </source>
        <translation>kg gesamt </translation>
    </message>
    <message>
        <source>Total Lbs. </source>
        <translation>lb gesamt </translation>
    </message>
    <message>
        <source>Total Cost </source>
        <translation>Kosten </translation>
    </message>
    <message>
        <source>Weft Yarns:</source>
        <translation>Schussgarne:</translation>
    </message>
    <message>
        <source>Weft Totals:</source>
        <translation>Summe Schuss:</translation>
    </message>
    <message>
        <source>Warp Yarns:</source>
        <translation>Kettgarne:</translation>
    </message>
    <message>
        <source>Warp Totals:</source>
        <translation>Summe Kette:</translation>
    </message>
    <message>
        <source>  Fabric Totals:</source>
        <translation>  Summe des Stoffes:</translation>
    </message>
    <message>
        <source>The Weights And Costs Of So Many %1 Are Too Large To Compute - Please Enter Fewer &quot;%1 Woven&quot;</source>
        <translation>Gewichte und Kosten für so viele %1 sind zu groß zum Berechnen – bitte weniger „Gewebte %1“ eingeben</translation>
    </message>
</context>
<context>
    <name>MaterialCsv</name>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Metres Woven</source>
        <translation>Gewebte Meter</translation>
    </message>
    <message>
        <source>Yards Woven</source>
        <translation>Gewebte Yards</translation>
    </message>
    <message>
        <source>Weft Yarn</source>
        <translation>Schussgarn</translation>
    </message>
    <message>
        <source>Weft Totals</source>
        <translation>Summe Schuss</translation>
    </message>
    <message>
        <source>Warp Yarn</source>
        <translation>Kettgarn</translation>
    </message>
    <message>
        <source>Warp Totals</source>
        <translation>Summe Kette</translation>
    </message>
    <message>
        <source>Fabric Totals</source>
        <translation>Summe des Stoffes</translation>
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
        <translation>Pfund Sterling</translation>
    </message>
    <message>
        <source>Krona, Krone</source>
        <translation>Krone</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <translation>Schweizer Franken</translation>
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
        <translation>%1 Gramm vorrätig</translation>
    </message>
    <message>
        <source>%1 Ounces On Hand</source>
        <translation>%1 Unzen vorrätig</translation>
    </message>
    <message>
        <source>%1 Kilograms On Hand</source>
        <translation>%1 Kilogramm vorrätig</translation>
    </message>
    <message>
        <source>%1 Pounds On Hand</source>
        <translation>%1 Pfund vorrätig</translation>
    </message>
    <message>
        <source>%1 Picks Per Centimetre</source>
        <translation>%1 Schüsse pro Zentimeter</translation>
    </message>
    <message>
        <source>%1 Picks Per Inch</source>
        <translation>%1 Schüsse pro Zoll</translation>
    </message>
    <message>
        <source>%1 Ends Per Centimetre</source>
        <translation>%1 Kettfäden pro Zentimeter</translation>
    </message>
    <message>
        <source>%1 Ends Per Inch</source>
        <translation>%1 Kettfäden pro Zoll</translation>
    </message>
    <message>
        <source>%1 Metres Per Kilogram</source>
        <translation>%1 Meter pro Kilogramm</translation>
    </message>
    <message>
        <source>%1 Yards Per Pound</source>
        <translation>%1 Yards pro Pfund</translation>
    </message>
    <message>
        <source>%1 Per Kilogram</source>
        <extracomment>%1 is a price with its currency sign, as &quot;$12.50&quot;</extracomment>
        <translation>%1 pro Kilogramm</translation>
    </message>
    <message>
        <source>%1 Per Pound</source>
        <translation>%1 pro Pfund</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>a word the weaver may type after a count of warp ends (&quot;20 ends&quot;), lower case</extracomment>
        <translation>Kettfaden</translation>
    </message>
    <message>
        <source>ends</source>
        <translation>Kettfäden</translation>
    </message>
    <message>
        <source>thread</source>
        <extracomment>a word the weaver may type after a count of threads (&quot;20 threads&quot;), lower case</extracomment>
        <translation>Faden</translation>
    </message>
    <message>
        <source>threads</source>
        <translation>Fäden</translation>
    </message>
    <message>
        <source>repeat</source>
        <extracomment>a word the weaver may type after a count of pattern repeats (&quot;10 repeats&quot;), lower case</extracomment>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>repeats</source>
        <translation>Rapporte</translation>
    </message>
    <message>
        <source>shot</source>
        <extracomment>a word the weaver may type after a count of weft shots (&quot;6 shots&quot;), lower case</extracomment>
        <translation>Schuss</translation>
    </message>
    <message>
        <source>shots</source>
        <translation>Schüsse</translation>
    </message>
    <message>
        <source>pick</source>
        <extracomment>a word the weaver may type after a count of picks (&quot;24 picks&quot;), lower case</extracomment>
        <translation>Schuss</translation>
    </message>
    <message>
        <source>picks</source>
        <translation>Schüsse</translation>
    </message>
    <message>
        <source>yarn</source>
        <extracomment>a word the weaver may type after a count of yarns (&quot;3 yarns&quot;), lower case</extracomment>
        <translation>Garn</translation>
    </message>
    <message>
        <source>yarns</source>
        <translation>Garne</translation>
    </message>
</context>
<context>
    <name>NumberEntry</name>
    <message>
        <source>%1: &quot;%2&quot; Is Not A Number</source>
        <translation>%1: „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; - Please Type The Number Without Separating Its Thousands</source>
        <translation>%1: „%2“ – bitte die Zahl ohne Tausendertrennzeichen eingeben</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; Could Be %3 Or %4 - Please Write A Decimal Point (%3)</source>
        <translation>%1: „%2“ könnte %3 oder %4 sein – bitte mit Dezimalzeichen schreiben (%3)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; Is Not A Number - Please Type The Number Alone</source>
        <translation>%1: „%2“ ist keine Zahl – bitte nur die Zahl eingeben</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; Is Not A Number - Please Type The Number Alone Or Followed By &quot;%3&quot;</source>
        <extracomment>%3 is a unit word the box also takes after its figure, as &quot;yds&quot;</extracomment>
        <translation>%1: „%2“ ist keine Zahl – bitte nur die Zahl eingeben, allein oder gefolgt von „%3“</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; Is Too Large</source>
        <translation>%1: „%2“ ist zu groß</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; - Please Enter A Number Greater Than 0</source>
        <translation>%1: „%2“ – bitte eine Zahl größer als 0 eingeben</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; - Please Enter 0 Or More</source>
        <translation>%1: „%2“ – bitte 0 oder mehr eingeben</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; - Please Enter No More Than %3</source>
        <translation>%1: „%2“ – bitte höchstens %3 eingeben</translation>
    </message>
    <message>
        <source>%1: Is That Right?</source>
        <extracomment>%1 is the figure with its unit, as &quot;250 Ends Per Inch&quot;</extracomment>
        <translation>%1 – stimmt das?</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; Is Too Large - Please Enter No More Than %3</source>
        <translation>%1: „%2“ ist zu groß – bitte höchstens %3 eingeben</translation>
    </message>
</context>
<context>
    <name>PrinterSurface</name>
    <message>
        <source>No Printer Is Available, So Nothing Was Printed - Please Set Up A Printer, Or Use &quot;Save As PDF&quot; To Keep The %1 As A File</source>
        <extracomment>%1 names the sheet, as &quot;List Of Materials&quot;</extracomment>
        <translation>Es ist kein Drucker verfügbar, daher wurde nichts gedruckt – bitte einen Drucker einrichten oder mit „Als PDF speichern“ „%1“ als Datei behalten</translation>
    </message>
    <message>
        <source>The %1 Could Not Be Printed - Please Check That The Printer Is On And Ready, Then Print Again, Or Use &quot;Save As PDF&quot;</source>
        <extracomment>%1 names the sheet, as &quot;List Of Materials&quot;</extracomment>
        <translation>„%1“ konnte nicht gedruckt werden – bitte prüfen, ob der Drucker eingeschaltet und bereit ist, und noch einmal drucken, oder „Als PDF speichern“ verwenden</translation>
    </message>
    <message>
        <source>The %1 Could Not Be Written To:
%2

Please Choose Another Folder Or File Name And Save Again</source>
        <extracomment>%1 names the sheet, as &quot;List Of Materials&quot;</extracomment>
        <translation>„%1“ konnte nicht geschrieben werden nach:
%2

Bitte einen anderen Ordner oder Dateinamen wählen und noch einmal speichern</translation>
    </message>
</context>
<context>
    <name>PrintoutLayout</name>
    <message>
        <source>Liftplan</source>
        <translation>Hebeplan</translation>
    </message>
    <message>
        <source>%1 Treadles, Tie-Up In The Top Right Corner, Treadling Down The Right</source>
        <translation>%1 Tritte, Anschnürung oben rechts, Trittfolge rechts nach unten</translation>
    </message>
    <message>
        <source>Threading Along The Top: %1 Shafts, %2 Ends; %3: %4 Picks; Rising Shed</source>
        <extracomment>%3 is &quot;Liftplan&quot; or the treadles and where the tie-up and treadling are drawn</extracomment>
        <translation>Einzug oben: %1 Schäfte, %2 Kettfäden; %3: %4 Schüsse; Hochfach</translation>
    </message>
    <message>
        <source>Threading Along The Top: %1 Shafts, %2 Ends; %3: %4 Picks; Sinking Shed</source>
        <translation>Einzug oben: %1 Schäfte, %2 Kettfäden; %3: %4 Schüsse; Tieffach</translation>
    </message>
    <message>
        <source>The Design&apos;s Draft</source>
        <translation>Die Patrone des Entwurfs</translation>
    </message>
    <message>
        <source>Fabric Preview - %1 - Actual Size</source>
        <translation>Stoffvorschau – %1 – Originalgröße</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Kette</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Schuss</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>Reed Width - %1</source>
        <translation>Blattbreite – %1</translation>
    </message>
    <message>
        <source>Weft Repeat: </source>
        <translation>Schussrapport: </translation>
    </message>
    <message>
        <source>Weft Shots / %1: </source>
        <translation>Schüsse / %1: </translation>
    </message>
    <message>
        <source>Warp Waste - %1:</source>
        <translation>Kettverlust – %1:</translation>
    </message>
    <message>
        <source>Warp To Wind - %1: </source>
        <translation>Schärlänge – %1: </translation>
    </message>
    <message>
        <source>Total Warp Ends: </source>
        <translation>Kettfadenzahl: </translation>
    </message>
    <message>
        <source>Sett - Ends Per %1: </source>
        <translation>Kettdichte – Fäden pro %1: </translation>
    </message>
    <message>
        <source>Wt &amp; Cost For %1 %2</source>
        <extracomment>the weight and cost of the yarns for the woven length: %1 the figure, %2 &quot;Yards&quot; or &quot;Metres&quot;</extracomment>
        <translation>Gewicht &amp; Kosten für %1 %2</translation>
    </message>
</context>
<context>
    <name>ProjectAverages</name>
    <message>
        <source>your %1: %2 over %3 projects</source>
        <extracomment>&quot;your linen, plain weave: 11.5 % over 4 projects&quot;; %1 names the yarn, fibre or weave alike</extracomment>
        <translation>Ihre Werte für %1: %2 aus %3 Projekten</translation>
    </message>
</context>
<context>
    <name>ProjectLink</name>
    <message>
        <source>The File %1 That Links The Design To Its Project Could Not Be Written (%2)</source>
        <translation>Die Datei %1, die den Entwurf mit seinem Projekt verbindet, konnte nicht geschrieben werden (%2)</translation>
    </message>
</context>
<context>
    <name>ProjectPhoto</name>
    <message>
        <source>The File %1 Is Not A PNG Or JPEG Picture, So It Was Not Added</source>
        <translation>Die Datei %1 ist kein PNG- oder JPEG-Bild und wurde daher nicht hinzugefügt</translation>
    </message>
    <message>
        <source>The Picture %1 Cannot Be Read (%2), So It Was Not Added</source>
        <translation>Das Bild %1 kann nicht gelesen werden (%2) und wurde daher nicht hinzugefügt</translation>
    </message>
    <message>
        <source>The Picture %1 Could Not Be Made Ready To Keep (%2), So It Was Not Added</source>
        <translation>Das Bild %1 konnte nicht zum Aufbewahren vorbereitet werden (%2) und wurde daher nicht hinzugefügt</translation>
    </message>
</context>
<context>
    <name>ProjectRecord</name>
    <message>
        <source>Width In The Reed</source>
        <translation>Breite im Blatt</translation>
    </message>
    <message>
        <source>Width In The Reed - Inches</source>
        <translation>Breite im Blatt – Zoll</translation>
    </message>
    <message>
        <source>Width In The Reed - Centimetres</source>
        <translation>Breite im Blatt – Zentimeter</translation>
    </message>
    <message>
        <source>Picks Per Inch Measured</source>
        <translation>Gemessene Schüsse pro Zoll</translation>
    </message>
    <message>
        <source>Picks Per Centimetre Measured</source>
        <translation>Gemessene Schüsse pro Zentimeter</translation>
    </message>
    <message>
        <source>Length Woven Under Tension</source>
        <translation>Weblänge unter Spannung</translation>
    </message>
    <message>
        <source>Length Woven Under Tension - Inches</source>
        <translation>Weblänge unter Spannung – Zoll</translation>
    </message>
    <message>
        <source>Length Woven Under Tension - Centimetres</source>
        <translation>Weblänge unter Spannung – Zentimeter</translation>
    </message>
    <message>
        <source>Width Off The Loom</source>
        <translation>Breite nach dem Abnehmen</translation>
    </message>
    <message>
        <source>Width Off The Loom - Inches</source>
        <translation>Breite nach dem Abnehmen – Zoll</translation>
    </message>
    <message>
        <source>Width Off The Loom - Centimetres</source>
        <translation>Breite nach dem Abnehmen – Zentimeter</translation>
    </message>
    <message>
        <source>Length Off The Loom</source>
        <translation>Länge nach dem Abnehmen</translation>
    </message>
    <message>
        <source>Length Off The Loom - Inches</source>
        <translation>Länge nach dem Abnehmen – Zoll</translation>
    </message>
    <message>
        <source>Length Off The Loom - Centimetres</source>
        <translation>Länge nach dem Abnehmen – Zentimeter</translation>
    </message>
    <message>
        <source>Width After Wet Finishing</source>
        <translation>Breite nach der Nassausrüstung</translation>
    </message>
    <message>
        <source>Width After Wet Finishing - Inches</source>
        <translation>Breite nach der Nassausrüstung – Zoll</translation>
    </message>
    <message>
        <source>Width After Wet Finishing - Centimetres</source>
        <translation>Breite nach der Nassausrüstung – Zentimeter</translation>
    </message>
    <message>
        <source>Length After Wet Finishing</source>
        <translation>Länge nach der Nassausrüstung</translation>
    </message>
    <message>
        <source>Length After Wet Finishing - Inches</source>
        <translation>Länge nach der Nassausrüstung – Zoll</translation>
    </message>
    <message>
        <source>Length After Wet Finishing - Centimetres</source>
        <translation>Länge nach der Nassausrüstung – Zentimeter</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Off The Loom</source>
        <translation>Abgenommen</translation>
    </message>
    <message>
        <source>Warped</source>
        <translation>Geschärt</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>Take-Up In Length</source>
        <translation>Einarbeitung in der Länge</translation>
    </message>
    <message>
        <source>Shrinkage In Length</source>
        <translation>Schrumpfung längs</translation>
    </message>
    <message>
        <source>Draw-In In Width</source>
        <translation>Einsprung in der Breite</translation>
    </message>
    <message>
        <source>Shrinkage In Width</source>
        <translation>Schrumpfung quer</translation>
    </message>
    <message>
        <source>The %1 Must Be A Number - &quot;%2&quot; Was Not Stored</source>
        <translation>„%1“ muss eine Zahl sein – „%2“ wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>The %1 Cannot Be Negative - Please Measure It Again; &quot;%2&quot; Was Not Stored</source>
        <translation>„%1“ darf nicht negativ sein – bitte noch einmal messen; „%2“ wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>The %1 Must Be Greater Than 0 - Leave The Box Blank When It Was Not Measured</source>
        <translation>„%1“ muss größer als 0 sein – bitte das Feld leer lassen, wenn nicht gemessen wurde</translation>
    </message>
    <message>
        <source>The %1 (%2 %3) Is Larger Than The %4 (%5 %3). %6 Please Check Both; Nothing Was Stored.</source>
        <translation>„%1“ (%2 %3) ist größer als „%4“ (%5 %3). %6 Bitte beides prüfen; es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Planned Width In The Reed</source>
        <translation>Geplante Breite im Blatt</translation>
    </message>
    <message>
        <source>A Cloth Cannot Come Out Wider Than It Was Sleyed.</source>
        <translation>Ein Stoff kann nicht breiter werden, als er im Blatt eingezogen war.</translation>
    </message>
    <message>
        <source>A Cloth Cannot Come Out Longer Than It Was Woven.</source>
        <translation>Ein Stoff kann nicht länger werden, als er gewebt wurde.</translation>
    </message>
    <message>
        <source>The Set Aside Of %1 Takes The %2 Of It, From 0 Up, Like 0.25 - &quot;%3&quot; Was Not Stored</source>
        <translation>Für das Zurückgelegte von %1 bitte die %2 eingeben, ab 0, etwa 0,25 – „%3“ wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>The Left Of %1 Takes The %2 Of It, From 0 Up, Like 0.25 - &quot;%3&quot; Was Not Stored</source>
        <translation>Für das Übrige von %1 bitte die %2 eingeben, ab 0, etwa 0,25 – „%3“ wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>More Of %1 Is Left (%2 %4) Than Was Set Aside For The Cloth (%3 %4) - Please Check Both; Nothing Was Stored</source>
        <translation>Von %1 ist mehr übrig (%2 %4), als für den Stoff zurückgelegt wurde (%3 %4) – bitte beides prüfen; es wurde nichts gespeichert</translation>
    </message>
</context>
<context>
    <name>ProjectSheet</name>
    <message>
        <source>%1 per %2</source>
        <extracomment>a figure per length unit on the project sheet: &quot;12 per in&quot;</extracomment>
        <translation>%1 pro %2</translation>
    </message>
    <message>
        <source>Project: %1</source>
        <translation>Projekt: %1</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Weave</source>
        <translation>Bindung</translation>
    </message>
    <message>
        <source>Planned / Warped</source>
        <translation>Geplant / Geschärt</translation>
    </message>
    <message>
        <source>Off The Loom / Finished</source>
        <translation>Abgenommen / Fertig</translation>
    </message>
    <message>
        <source>The Plan (From The Planner)</source>
        <translation>Der Plan (vom Fertigmaß aus)</translation>
    </message>
    <message>
        <source>The Plan (From The Construction)</source>
        <translation>Der Plan (aus dem Aufbau)</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Stück</translation>
    </message>
    <message>
        <source>Finished Size Of One Piece</source>
        <translation>Fertigmaß eines Stücks</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Hem Or Fringe / Sampling / Loom Waste</source>
        <translation>Saum oder Fransen / Probeweben / Webverlust</translation>
    </message>
    <message>
        <source>Width In The Reed</source>
        <translation>Breite im Blatt</translation>
    </message>
    <message>
        <source>Length To Weave</source>
        <translation>Zu webende Länge</translation>
    </message>
    <message>
        <source>Sett / Picks</source>
        <translation>Kettdichte / Schüsse</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Gemessen</translation>
    </message>
    <message>
        <source>Picks Measured</source>
        <translation>Gemessene Schüsse</translation>
    </message>
    <message>
        <source>Length Woven Under Tension</source>
        <translation>Weblänge unter Spannung</translation>
    </message>
    <message>
        <source>Off The Loom, Relaxed</source>
        <translation>Abgenommen, entspannt</translation>
    </message>
    <message>
        <source>%1 wide, %2 long</source>
        <translation>%1 breit, %2 lang</translation>
    </message>
    <message>
        <source>After Wet Finishing</source>
        <translation>Nach der Nassausrüstung</translation>
    </message>
    <message>
        <source>Real Figures</source>
        <translation>Tatsächliche Werte</translation>
    </message>
    <message>
        <source>Planned</source>
        <extracomment>column headings of the real figures</extracomment>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>Real</source>
        <translation>Tatsächlich</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Yarns</source>
        <translation>Garne</translation>
    </message>
    <message>
        <source>Bill Asked</source>
        <extracomment>column headings of the yarns&apos; weights</extracomment>
        <translation>Laut Materialliste</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Verbraucht</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Übrig</translation>
    </message>
    <message>
        <source>Warp: %1</source>
        <translation>Kette: %1</translation>
    </message>
    <message>
        <source>Weft: %1</source>
        <translation>Schuss: %1</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>ProjectStore</name>
    <message>
        <source>The yarn bank copied to holds project records of its own</source>
        <translation>Die Garnbank, in die kopiert wird, enthält schon eigene Projektprotokolle</translation>
    </message>
    <message>
        <source>Someone Else Deleted This Project Since You Read It, So Nothing Was Saved.

Your Figures Are Still In The Window: Save Again To Keep Them As A New Record.</source>
        <translation>Jemand anderes hat dieses Projekt gelöscht, seit Sie es gelesen haben, daher wurde nichts gespeichert.

Ihre Werte stehen noch im Fenster: Speichern Sie noch einmal, um sie als neues Protokoll zu behalten.</translation>
    </message>
    <message>
        <source>Someone Else Changed The Project &quot;%1&quot; Since You Read It, So Nothing Was Saved.

Please Close The Record, Open It Again To See Their Figures, And Enter Yours Again If They Are Still Right.</source>
        <translation>Jemand anderes hat das Projekt „%1“ geändert, seit Sie es gelesen haben, daher wurde nichts gespeichert.

Bitte das Protokoll schließen und wieder öffnen, um die anderen Werte zu sehen, und Ihre noch einmal eingeben, wenn sie noch stimmen.</translation>
    </message>
</context>
<context>
    <name>PutUpStore</name>
    <message>
        <source>%1 cone of %2</source>
        <translation>%1 Kone zu %2</translation>
    </message>
    <message>
        <source>%1 cones of %2</source>
        <translation>%1 Konen zu %2</translation>
    </message>
    <message>
        <source>%1 skein of %2</source>
        <translation>%1 Strang zu %2</translation>
    </message>
    <message>
        <source>%1 skeins of %2</source>
        <translation>%1 Stränge zu %2</translation>
    </message>
    <message>
        <source>%1 tube of %2</source>
        <translation>%1 Hülse zu %2</translation>
    </message>
    <message>
        <source>%1 tubes of %2</source>
        <translation>%1 Hülsen zu %2</translation>
    </message>
    <message>
        <source>The &quot;Put-Up&quot; Box Takes The Weight Of One Cone, Skein Or Tube As The Yarn Is Sold, With Its Unit, Like 250 g cone, 1 lb skein Or 8 oz tube, From 1 g To 100 lb - &quot;%1&quot; Was Not Stored</source>
        <extracomment>the examples 250 g cone, 1 lb skein and 8 oz tube are typed as shown: the box takes these words</extracomment>
        <translation>Das Feld „Aufmachung“ nimmt das Gewicht einer Kone, eines Strangs oder einer Hülse, wie das Garn verkauft wird, mit Einheit, eingegeben wie 250 g cone, 1 lb skein oder 8 oz tube, von 1 g bis 100 lb – „%1“ wurde nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt die Hilfe einschließlich der Qt-spezifischen Optionen an.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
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
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Details anzeigen...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Details ausblenden...</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>RecordSet</name>
    <message>
        <source>The file %1 is not a yarn database: %2</source>
        <translation>Die Datei %1 ist keine Garnbank: %2</translation>
    </message>
    <message>
        <source>The Table %1 Could Not Be Read.</source>
        <extracomment>%1 is the table&apos;s stored name, Yarns or Suppliers</extracomment>
        <translation>Die Tabelle %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server Cannot Be Reached, So %1. Anything You Typed Is Still On Screen; Try Again When The Server Is Back, And The Program Will Connect Again.</source>
        <extracomment>%1 is what did not happen, such as &quot;The Yarn Was Not Saved&quot;</extracomment>
        <translation>Der Server der Garnbank ist nicht erreichbar, daher: %1. Alles, was Sie getippt haben, steht noch auf dem Bildschirm; versuchen Sie es wieder, wenn der Server zurück ist – das Programm verbindet sich dann neu.</translation>
    </message>
</context>
<context>
    <name>RecoveryFile</name>
    <message>
        <source>Untitled</source>
        <extracomment>the name of a design not yet saved</extracomment>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The recovery file in %1 could not be locked.</source>
        <translation>Die Wiederherstellungsdatei in %1 konnte nicht gesperrt werden.</translation>
    </message>
</context>
<context>
    <name>ServerLocation</name>
    <message>
        <source>A Yarn Bank Server Is Given As postgresql://user@host:5432/database; &quot;%1&quot; Does Not Start With postgresql://.</source>
        <translation>Ein Garnbank-Server wird als postgresql://benutzer@host:5432/datenbank angegeben; „%1“ beginnt nicht mit postgresql://.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; Is Not A Connection Address The Program Can Read: %2</source>
        <translation>„%1“ ist keine Verbindungsadresse, die das Programm lesen kann: %2</translation>
    </message>
    <message>
        <source>The Address Holds A Password, Which Is Refused: A Password On The Command Line Can Be Read By Others And Stays In The Shell&apos;s History. Leave It Out; The Program Takes It From ~/.pgpass Or Asks For It Once.</source>
        <translation>Die Adresse enthält ein Passwort, und das wird abgelehnt: Ein Passwort in der Befehlszeile können andere lesen, und es bleibt im Verlauf der Shell. Lassen Sie es weg; das Programm nimmt es aus ~/.pgpass oder fragt einmal danach.</translation>
    </message>
    <message>
        <source>The Address &quot;%1&quot; Needs A User, A Host And A Database, As In postgresql://weaver@studio:5432/yarnbank.</source>
        <translation>Die Adresse „%1“ braucht einen Benutzer, einen Host und eine Datenbank, wie in postgresql://weber@atelier:5432/garnbank.</translation>
    </message>
    <message>
        <source>The Address Has A Setting &quot;%1&quot; The Program Does Not Use; Only sslmode Can Be Given.</source>
        <translation>Die Adresse hat eine Einstellung „%1“, die das Programm nicht verwendet; nur sslmode kann angegeben werden.</translation>
    </message>
    <message>
        <source>The TLS Choice &quot;%1&quot; Is Not One Of %2.</source>
        <translation>Die TLS-Wahl „%1“ ist keine von %2.</translation>
    </message>
    <message>
        <source>%1 (port %2)</source>
        <extracomment>a server: its host name and its port</extracomment>
        <translation>%1 (Port %2)</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Answered: Everything Is In Order.</source>
        <translation>Der Garnbank-Server %1 hat geantwortet: Alles ist in Ordnung.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Cannot Be Reached. Check That The Server Is Running And That The Host Name And Port Are Right, Then Try Again.</source>
        <translation>Der Garnbank-Server %1 ist nicht erreichbar. Prüfen Sie, ob der Server läuft und Hostname und Port stimmen, und versuchen Sie es dann noch einmal.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Needs A Password For %2, And None Was Given.</source>
        <translation>Der Garnbank-Server %1 braucht ein Passwort für %2, und es wurde keines angegeben.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Did Not Accept The User Name %2 With That Password. Check Both And Try Again.</source>
        <translation>Der Garnbank-Server %1 hat den Benutzernamen %2 mit diesem Passwort nicht angenommen. Prüfen Sie beides und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Has No Database Named %2. Check The Name, Or Ask The Studio&apos;s Administrator To Create It.</source>
        <translation>Der Garnbank-Server %1 hat keine Datenbank namens %2. Prüfen Sie den Namen oder bitten Sie die Verwaltung des Ateliers, sie anzulegen.</translation>
    </message>
    <message>
        <source>The Database %1 On %2 Is Not A Yarn Bank: %3 It Has Been Left Exactly As It Is; Choose Another Database.</source>
        <translation>Die Datenbank %1 auf %2 ist keine Garnbank: %3 Sie bleibt genau so, wie sie ist; wählen Sie eine andere Datenbank.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Does Not Offer TLS, But The Connection Requires It. Ask The Administrator To Turn On TLS, Or Choose &quot;prefer&quot; Or &quot;disable&quot; On A Trusted Network.</source>
        <translation>Der Garnbank-Server %1 bietet kein TLS an, die Verbindung verlangt es aber. Bitten Sie die Verwaltung, TLS einzuschalten, oder wählen Sie in einem vertrauenswürdigen Netz „prefer“ oder „disable“.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Refused The Connection: %2</source>
        <translation>Der Garnbank-Server %1 hat die Verbindung abgelehnt: %2</translation>
    </message>
    <message>
        <source>The database holds no yarn bank yet.</source>
        <translation>Die Datenbank enthält noch keine Garnbank.</translation>
    </message>
    <message>
        <source>It holds tables that are not a yarn bank&apos;s: %1.</source>
        <translation>Sie enthält Tabellen, die nicht zu einer Garnbank gehören: %1.</translation>
    </message>
    <message>
        <source>It holds the tables %1, but not Yarns and Suppliers.</source>
        <translation>Sie enthält die Tabellen %1, aber nicht Yarns und Suppliers.</translation>
    </message>
    <message>
        <source>The table %1 does not have the column &quot;%2&quot; in its place.</source>
        <translation>Die Tabelle %1 hat die Spalte „%2“ nicht an ihrer Stelle.</translation>
    </message>
    <message>
        <source>Password For %1 On The Yarn Bank Server %2 (Database %3):</source>
        <translation>Passwort für %1 auf dem Garnbank-Server %2 (Datenbank %3):</translation>
    </message>
    <message>
        <source>Yarn Bank Server Password</source>
        <translation>Passwort des Garnbank-Servers</translation>
    </message>
    <message>
        <source>This Computer&apos;s Yarn Bank %1 Cannot Be Read: %2</source>
        <translation>Die Garnbank dieses Computers, %1, kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The Yarn Swatches In This Computer&apos;s Yarn Bank %1 Cannot Be Read, So Nothing Was Copied: %2</source>
        <translation>Die Farbmuster in der Garnbank dieses Computers, %1, können nicht gelesen werden, daher wurde nichts kopiert: %2</translation>
    </message>
    <message>
        <source>The Quantities On Hand In This Computer&apos;s Yarn Bank %1 Cannot Be Read, So Nothing Was Copied: %2</source>
        <translation>Die Vorratsmengen in der Garnbank dieses Computers, %1, können nicht gelesen werden, daher wurde nichts kopiert: %2</translation>
    </message>
    <message>
        <source>The Put-Ups Of The Yarns In This Computer&apos;s Yarn Bank %1 Cannot Be Read, So Nothing Was Copied: %2</source>
        <translation>Die Aufmachungen der Garne in der Garnbank dieses Computers, %1, können nicht gelesen werden, daher wurde nichts kopiert: %2</translation>
    </message>
    <message>
        <source>The Yarn Bank Server Cannot Be Reached, So Nothing Was Copied. Try Again When It Is Back.</source>
        <translation>Der Garnbank-Server ist nicht erreichbar, daher wurde nichts kopiert. Versuchen Sie es noch einmal, wenn er wieder da ist.</translation>
    </message>
    <message>
        <source>The Server&apos;s Database Is Not A Yarn Bank, So Nothing Was Copied: %1</source>
        <translation>Die Datenbank des Servers ist keine Garnbank, daher wurde nichts kopiert: %1</translation>
    </message>
    <message>
        <source>Nothing Was Copied: The Server Refused The Copy (%1).</source>
        <translation>Es wurde nichts kopiert: Der Server hat die Kopie abgelehnt (%1).</translation>
    </message>
    <message>
        <source>Nothing Was Copied: %1</source>
        <translation>Es wurde nichts kopiert: %1</translation>
    </message>
    <message>
        <source>The Shared Yarn Bank Already Holds %1 Yarns And %2 Suppliers, So Nothing Was Copied: A Copy Goes Only Into An Empty Yarn Bank, So That No One&apos;s Yarns Are Mixed Or Overwritten.</source>
        <translation>Die gemeinsame Garnbank enthält schon %1 Garne und %2 Lieferanten, daher wurde nichts kopiert: Kopiert wird nur in eine leere Garnbank, damit niemandes Garne vermischt oder überschrieben werden.</translation>
    </message>
    <message>
        <source>a quantity on hand was already there</source>
        <translation>eine Vorratsmenge war schon vorhanden</translation>
    </message>
    <message>
        <source>%1 Yarns And %2 Suppliers Were Copied To The Shared Yarn Bank.</source>
        <translation>%1 Garne und %2 Lieferanten wurden in die gemeinsame Garnbank kopiert.</translation>
    </message>
    <message>
        <source>%1 Yarns, %2 Suppliers And %3 Swatches Were Copied To The Shared Yarn Bank.</source>
        <translation>%1 Garne, %2 Lieferanten und %3 Farbmuster wurden in die gemeinsame Garnbank kopiert.</translation>
    </message>
</context>
<context>
    <name>ShownFigures</name>
    <message>
        <source>Centimetres</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Centimetre</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Metre</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Yard</source>
        <translation>Yard</translation>
    </message>
    <message>
        <source>Kilogram</source>
        <translation>Kilogramm</translation>
    </message>
    <message>
        <source>Pound</source>
        <translation>Pfund</translation>
    </message>
    <message>
        <source>Metres Per Kilogram</source>
        <translation>Meter pro Kilogramm</translation>
    </message>
    <message>
        <source>Yards Per Pound</source>
        <translation>Yards pro Pfund</translation>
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
        <translation>Die Vorratsmengen konnten nicht gespeichert werden (%1), daher wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The Quantities On Hand Could Not Be Read From The Yarn Bank (%1).</source>
        <translation>Die Vorratsmengen konnten nicht aus der Garnbank gelesen werden (%1).</translation>
    </message>
    <message>
        <source>The Put-Ups Of The Yarns Could Not Be Read From The Yarn Bank (%1).</source>
        <translation>Die Aufmachungen der Garne konnten nicht aus der Garnbank gelesen werden (%1).</translation>
    </message>
    <message>
        <source>Shopping List</source>
        <translation>Einkaufsliste</translation>
    </message>
    <message>
        <source>The Suppliers Could Not Be Read From The Yarn Bank (%1).</source>
        <translation>Die Lieferanten konnten nicht aus der Garnbank gelesen werden (%1).</translation>
    </message>
    <message>
        <source>Stash Report</source>
        <translation>Vorratsbericht</translation>
    </message>
    <message>
        <source>The Stash Could Not Be Read From The Yarn Bank (%1).</source>
        <translation>Der Garnvorrat konnte nicht aus der Garnbank gelesen werden (%1).</translation>
    </message>
    <message>
        <source>S&amp;hopping List…</source>
        <translation>&amp;Einkaufsliste…</translation>
    </message>
    <message>
        <source>S&amp;tash Report…</source>
        <translation>&amp;Vorratsbericht…</translation>
    </message>
    <message>
        <source>Nothing Was Taken From The Stash: %1</source>
        <translation>Vom Garnvorrat wurde nichts abgebucht: %1</translation>
    </message>
    <message>
        <source>Nothing Was Taken From The Stash: No Quantity On Hand Is Recorded For The Yarns Of This Cloth. Enter What You Have On The Yarn Bank Page, In &quot;On Hand&quot;.</source>
        <translation>Vom Garnvorrat wurde nichts abgebucht: Für die Garne dieses Stoffes ist keine Vorratsmenge eingetragen. Tragen Sie auf der Seite der Garnbank unter „Vorrätig“ ein, was Sie haben.</translation>
    </message>
    <message>
        <source>Take These From The Stash For %1?

%2</source>
        <translation>Diese Mengen für %1 vom Garnvorrat abbuchen?

%2</translation>
    </message>
    <message>
        <source>

There Is Not Enough Of These, So They Will Stop At 0:
%1</source>
        <translation>

Davon ist nicht genug da, sie bleiben bei 0 stehen:
%1</translation>
    </message>
    <message>
        <source>

No Quantity Is Recorded For These, So Nothing Is Taken:
%1</source>
        <translation>

Für diese ist keine Menge eingetragen, daher wird nichts abgebucht:
%1</translation>
    </message>
    <message>
        <source>Taken From The Stash. These Stopped At 0, So You Will Need More:
%1

Edit &gt; Undo Puts The Quantities Back.</source>
        <translation>Vom Garnvorrat abgebucht. Diese sind bei 0 angekommen, Sie brauchen also mehr:
%1

Bearbeiten &gt; Rückgängig stellt die Mengen wieder her.</translation>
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
        <translation>Zu kaufen +%1%</translation>
    </message>
    <message>
        <source>To Buy</source>
        <translation>Zu kaufen</translation>
    </message>
    <message>
        <source>Too Large To Compute - Please Enter Fewer &quot;Metres Woven&quot;</source>
        <translation>Zu groß zum Berechnen – bitte weniger „Gewebte Meter“ eingeben</translation>
    </message>
    <message>
        <source>Too Large To Compute - Please Enter Fewer &quot;Yards Woven&quot;</source>
        <translation>Zu groß zum Berechnen – bitte weniger „Gewebte Yards“ eingeben</translation>
    </message>
    <message>
        <source>Yarn Needed For %1</source>
        <extracomment>%1 is a length of cloth with its unit, as &quot;10 Yards&quot;</extracomment>
        <translation>Garnbedarf für %1</translation>
    </message>
    <message>
        <source>Yarn</source>
        <translation>Garn</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Needed</source>
        <translation>Benötigt</translation>
    </message>
    <message>
        <source>On Hand</source>
        <translation>Vorrätig</translation>
    </message>
    <message>
        <source>Put-Ups To Buy</source>
        <translation>Aufmachungen zu kaufen</translation>
    </message>
    <message>
        <source>Cost To Buy</source>
        <translation>Kaufpreis</translation>
    </message>
    <message>
        <source>Total To Buy:</source>
        <translation>Summe:</translation>
    </message>
    <message>
        <source>Shopping List</source>
        <translation>Einkaufsliste</translation>
    </message>
    <message>
        <source>Put-Ups</source>
        <translation>Aufmachungen</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Phone: %1</source>
        <translation>Telefon: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>E-Mail: %1</translation>
    </message>
    <message>
        <source>Total For %1:</source>
        <translation>Summe für %1:</translation>
    </message>
    <message>
        <source>Stash Report</source>
        <translation>Vorratsbericht</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Lieferant</translation>
    </message>
    <message>
        <source>Counted</source>
        <extracomment>column heading: the day the yarn on hand was last counted</extracomment>
        <translation>Gezählt am</translation>
    </message>
    <message>
        <source>Total Value:</source>
        <translation>Gesamtwert:</translation>
    </message>
    <message>
        <source>No Supplier Recorded</source>
        <translation>Kein Lieferant eingetragen</translation>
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
        <translation>Jemand anderes hat die Vorratsmenge von %1 geändert, seit Sie sie gelesen haben, daher wurde nichts gespeichert.

Die Menge jetzt: %2

Bitte prüfen und Ihre Menge noch einmal eingeben, wenn sie noch stimmt.</translation>
    </message>
    <message>
        <source>None Recorded</source>
        <translation>Nichts eingetragen</translation>
    </message>
    <message>
        <source>On Hand - Grams</source>
        <translation>Vorrätig – Gramm</translation>
    </message>
    <message>
        <source>On Hand - Ounces</source>
        <translation>Vorrätig – Unzen</translation>
    </message>
    <message>
        <source>On Hand - Kilograms</source>
        <translation>Vorrätig – Kilogramm</translation>
    </message>
    <message>
        <source>On Hand - Pounds</source>
        <translation>Vorrätig – Pfund</translation>
    </message>
    <message>
        <source>The &quot;On Hand&quot; Box Takes The Grams You Have Of This Yarn, From 0 To %1, Like %2 - &quot;%3&quot; Was Not Stored</source>
        <translation>Das Feld „Vorrätig“ nimmt die Gramm, die Sie von diesem Garn haben, von 0 bis %1, etwa %2 – „%3“ wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>The &quot;On Hand&quot; Box Takes The Ounces You Have Of This Yarn, From 0 To %1, Like %2 - &quot;%3&quot; Was Not Stored</source>
        <translation>Das Feld „Vorrätig“ nimmt die Unzen, die Sie von diesem Garn haben, von 0 bis %1, etwa %2 – „%3“ wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>The &quot;On Hand&quot; Box Takes The Kilograms You Have Of This Yarn, From 0 To %1, Like %2 - &quot;%3&quot; Was Not Stored</source>
        <translation>Das Feld „Vorrätig“ nimmt die Kilogramm, die Sie von diesem Garn haben, von 0 bis %1, etwa %2 – „%3“ wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>The &quot;On Hand&quot; Box Takes The Pounds You Have Of This Yarn, From 0 To %1, Like %2 - &quot;%3&quot; Was Not Stored</source>
        <translation>Das Feld „Vorrätig“ nimmt die Pfund, die Sie von diesem Garn haben, von 0 bis %1, etwa %2 – „%3“ wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>The Quantity On Hand Could Not Be Stored (%1) - Please Type It Again</source>
        <translation>Die Vorratsmenge konnte nicht gespeichert werden (%1) – bitte noch einmal eingeben</translation>
    </message>
</context>
<context>
    <name>StoredRows</name>
    <message>
        <source>No yarn database has been chosen.</source>
        <translation>Es wurde keine Garnbank gewählt.</translation>
    </message>
    <message>
        <source>The yarn database %1 is missing.</source>
        <translation>Die Garnbank %1 fehlt.</translation>
    </message>
    <message>
        <source>No Supplier Could Be Read</source>
        <translation>Kein Lieferant konnte gelesen werden</translation>
    </message>
    <message>
        <source>No Yarn Could Be Read</source>
        <translation>Kein Garn konnte gelesen werden</translation>
    </message>
    <message>
        <source>The yarn database %1 cannot be opened: %2</source>
        <translation>Die Garnbank %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The Table %1 Could Not Be Read.</source>
        <extracomment>%1 is the table&apos;s stored name, Yarns or Suppliers</extracomment>
        <translation>Die Tabelle %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file %1 is not a yarn database: its table Yarns has too few columns.</source>
        <translation>Die Datei %1 ist keine Garnbank: Ihre Tabelle Yarns hat zu wenige Spalten.</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Grams</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Unzen</translation>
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
        <translation>Kilogramm</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Pfund</translation>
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
        <translation>Meter</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Yards</translation>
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
        <translation>Die Kette hat schon 30 Garne – bitte eines entfernen, bevor ein weiteres hinzukommt</translation>
    </message>
    <message>
        <source>This Yarn Has A Yield Of 0 %1 - Please Correct Its Yield In The Yarn Information First</source>
        <translation>Dieses Garn hat eine Lauflänge von 0 %1 – bitte zuerst seine Lauflänge unter „Angaben zum Garn“ korrigieren</translation>
    </message>
    <message>
        <source>The Length Of Warp Is 0 - Please Enter The &quot;%1 Woven&quot; On The List Of Materials Page, Or Start Again With Make New Fabric (Which Clears Every Yarn Of This Design)</source>
        <translation>Die Kettlänge ist 0 – bitte auf der Seite Materialliste „Gewebte %1“ eingeben oder mit „Neuer Stoff“ neu beginnen (das entfernt alle Garne dieses Entwurfs)</translation>
    </message>
    <message>
        <source>The Ends Of The Pattern Repeat Would Come To More Than A Whole Number From -32768 To 32767 Can Hold - Please Enter Fewer Ends</source>
        <translation>Die Kettfäden des Rapports ergäben mehr, als eine ganze Zahl von -32768 bis 32767 fassen kann – bitte weniger Kettfäden eingeben</translation>
    </message>
    <message>
        <source>The Ends Times The Number Of Repeats Come To More Than A Whole Number From -32768 To 32767 Can Hold - Please Enter Fewer Ends</source>
        <translation>Kettfäden mal Anzahl Rapporte ergeben mehr, als eine ganze Zahl von -32768 bis 32767 fassen kann – bitte weniger Kettfäden eingeben</translation>
    </message>
    <message>
        <source>The Figures Of This Yarn Are Too Large To Compute - Please Check The Construction Of The Fabric</source>
        <translation>Die Werte dieses Garns sind zu groß zum Berechnen – bitte den Aufbau des Stoffes prüfen</translation>
    </message>
    <message>
        <source>Removing This Yarn Would Leave More Ends In The Pattern Repeat Than A Whole Number From -32768 To 32767 Can Hold - Please Remove Another Yarn First</source>
        <translation>Ohne dieses Garn blieben mehr Kettfäden im Rapport, als eine ganze Zahl von -32768 bis 32767 fassen kann – bitte zuerst ein anderes Garn entfernen</translation>
    </message>
    <message>
        <source>Please Enter Number Of Ends In Text Box</source>
        <translation>Bitte die Anzahl Kettfäden in das Feld eingeben</translation>
    </message>
    <message>
        <source>Need To Enter Number</source>
        <translation>Bitte eine Zahl eingeben</translation>
    </message>
    <message>
        <source>Please Select A Yarn From The List Before Adding It</source>
        <translation>Bitte erst ein Garn aus der Liste wählen, dann hinzufügen</translation>
    </message>
    <message>
        <source>Please Enter A Number Of Ends From -32768 To 32767</source>
        <translation>Bitte eine Anzahl Kettfäden von -32768 bis 32767 eingeben</translation>
    </message>
</context>
<context>
    <name>WeftOperations</name>
    <message>
        <source>The Weft Already Holds 30 Yarns - Please Remove One Before Adding Another</source>
        <translation>Der Schuss hat schon 30 Garne – bitte eines entfernen, bevor ein weiteres hinzukommt</translation>
    </message>
    <message>
        <source>The Weft Pattern Repeat Is 0 - Please Enter The Shots Of One Weft Repeat With &quot;Change Weft Repeat&quot; First</source>
        <translation>Der Schussrapport ist 0 – bitte zuerst mit „Schussrapport ändern“ die Schüsse eines Schussrapports eingeben</translation>
    </message>
    <message>
        <source>This Yarn Has A Yield Of 0 %1 - Please Correct Its Yield In The Yarn Information First</source>
        <translation>Dieses Garn hat eine Lauflänge von 0 %1 – bitte zuerst seine Lauflänge unter „Angaben zum Garn“ korrigieren</translation>
    </message>
    <message>
        <source>The Figures Of This Yarn Are Too Large To Compute - Please Check The Construction Of The Fabric</source>
        <translation>Die Werte dieses Garns sind zu groß zum Berechnen – bitte den Aufbau des Stoffes prüfen</translation>
    </message>
    <message>
        <source>Please Enter Number Of Weft Shots In Text Box</source>
        <translation>Bitte die Anzahl Schüsse in das Feld eingeben</translation>
    </message>
    <message>
        <source>Need To Enter Number</source>
        <translation>Bitte eine Zahl eingeben</translation>
    </message>
    <message>
        <source>Please Select A Yarn From The List Before Adding It</source>
        <translation>Bitte erst ein Garn aus der Liste wählen, dann hinzufügen</translation>
    </message>
    <message>
        <source>Please Enter A Number Of Weft Shots From -32768 To 32767</source>
        <translation>Bitte eine Anzahl Schüsse von -32768 bis 32767 eingeben</translation>
    </message>
    <message>
        <source>Enter New Reed Width In Centimetres</source>
        <translation>Neue Blattbreite in Zentimetern eingeben</translation>
    </message>
    <message>
        <source>Current Reed Width = %1 cm</source>
        <translation>Jetzige Blattbreite = %1 cm</translation>
    </message>
    <message>
        <source>Enter New Shots / Centimetre</source>
        <translation>Neue Schüsse / Zentimeter eingeben</translation>
    </message>
    <message>
        <source>Current Weft Shots / Centimetre = %1</source>
        <translation>Jetzige Schüsse / Zentimeter = %1</translation>
    </message>
    <message>
        <source>Enter New Reed Width</source>
        <translation>Neue Blattbreite eingeben</translation>
    </message>
    <message>
        <source>Current Reed Width = %1</source>
        <translation>Jetzige Blattbreite = %1</translation>
    </message>
    <message>
        <source>Enter New Pattern Repeat</source>
        <translation>Neuen Rapport eingeben</translation>
    </message>
    <message>
        <source>Current Pattern Repeat = %1</source>
        <translation>Jetziger Rapport = %1</translation>
    </message>
    <message>
        <source>Enter New Shots / Inch</source>
        <translation>Neue Schüsse / Zoll eingeben</translation>
    </message>
    <message>
        <source>Current Weft Shots / Inch = %1</source>
        <translation>Jetzige Schüsse / Zoll = %1</translation>
    </message>
    <message>
        <source>The Reed Width Is 0, So The Weft Yarns Cannot Be Rescaled To A New One - Please Remove The Weft Yarns (Double-Click Each Row), Then Change The Reed Width And Add Them Again</source>
        <translation>Die Blattbreite ist 0, daher lassen sich die Schussgarne nicht auf eine neue umrechnen – bitte die Schussgarne entfernen (Doppelklick auf jede Zeile), dann die Blattbreite ändern und sie wieder hinzufügen</translation>
    </message>
    <message>
        <source>The Weft Pattern Repeat Is 0, So The Weft Yarns Cannot Be Rescaled To A New One - Please Remove The Weft Yarns (Double-Click Each Row), Then Change The Weft Repeat And Add Them Again</source>
        <translation>Der Schussrapport ist 0, daher lassen sich die Schussgarne nicht auf einen neuen umrechnen – bitte die Schussgarne entfernen (Doppelklick auf jede Zeile), dann den Schussrapport ändern und sie wieder hinzufügen</translation>
    </message>
    <message>
        <source>The Weft Shots / %1 Are 0, So The Weft Yarns Cannot Be Rescaled To A New Value - Please Remove The Weft Yarns (Double-Click Each Row), Then Change The Weft Shots / %1 And Add Them Again</source>
        <translation>Die Schüsse / %1 sind 0, daher lassen sich die Schussgarne nicht auf einen neuen Wert umrechnen – bitte die Schussgarne entfernen (Doppelklick auf jede Zeile), dann die Schüsse / %1 ändern und sie wieder hinzufügen</translation>
    </message>
    <message>
        <source>That Value Makes The Weft Figures Too Large To Compute - Please Enter Another</source>
        <translation>Mit diesem Wert werden die Schusswerte zu groß zum Berechnen – bitte einen anderen eingeben</translation>
    </message>
    <message>
        <source>Total Weft Shots (%1 ) Has To Equal Pattern Repeat (%2 )<byte value="xd"/>
Adjust Pattern Repeat Or Add Weft Yarns</source>
        <translation>Die Summe der Schüsse (%1 ) muss gleich dem Rapport sein (%2 )<byte value="xd"/>
Rapport anpassen oder Schussgarne hinzufügen</translation>
    </message>
    <message>
        <source>Total Weft Shots (%1 ) Has To Equal Pattern Repeat (%2 )<byte value="xd"/>
Adjust Pattern Repeat Or Subtract Weft Yarns</source>
        <translation>Die Summe der Schüsse (%1 ) muss gleich dem Rapport sein (%2 )<byte value="xd"/>
Rapport anpassen oder Schussgarne entfernen</translation>
    </message>
</context>
<context>
    <name>WifReader</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a end number.</source>
        <translation>„%1“ in [%2] ist keine Kettfadennummer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a pick number.</source>
        <translation>„%1“ in [%2] ist keine Schussnummer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a treadle number.</source>
        <translation>„%1“ in [%2] ist keine Trittnummer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a colour number.</source>
        <translation>„%1“ in [%2] ist keine Farbnummer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a yarn number.</source>
        <translation>„%1“ in [%2] ist keine Nummer eines Garns.</translation>
    </message>
    <message>
        <source>End %1 is past the %2 the draft has.</source>
        <translation>Kettfaden %1 gibt es nicht: Die Patrone hat nur %2.</translation>
    </message>
    <message>
        <source>Pick %1 is past the %2 the draft has.</source>
        <translation>Schuss %1 gibt es nicht: Die Patrone hat nur %2.</translation>
    </message>
    <message>
        <source>Treadle %1 is past the %2 the draft has.</source>
        <translation>Tritt %1 gibt es nicht: Die Patrone hat nur %2.</translation>
    </message>
    <message>
        <source>Colour %1 is past the %2 the draft has.</source>
        <translation>Farbe %1 gibt es nicht: Die Patrone hat nur %2.</translation>
    </message>
    <message>
        <source>Yarn %1 is past the %2 the draft has.</source>
        <translation>Garn %1 gibt es nicht: Die Patrone hat nur %2.</translation>
    </message>
    <message>
        <source>End %1 is given twice in [%2].</source>
        <translation>Kettfaden %1 steht zweimal in [%2].</translation>
    </message>
    <message>
        <source>Pick %1 is given twice in [%2].</source>
        <translation>Schuss %1 steht zweimal in [%2].</translation>
    </message>
    <message>
        <source>Treadle %1 is given twice in [%2].</source>
        <translation>Tritt %1 steht zweimal in [%2].</translation>
    </message>
    <message>
        <source>Colour %1 is given twice in [%2].</source>
        <translation>Farbe %1 steht zweimal in [%2].</translation>
    </message>
    <message>
        <source>Yarn %1 is given twice in [%2].</source>
        <translation>Garn %1 steht zweimal in [%2].</translation>
    </message>
    <message>
        <source>End %1 has &quot;%2&quot;, which is not a list of shaft numbers.</source>
        <translation>Kettfaden %1 hat „%2“, das ist keine Liste von Schaftnummern.</translation>
    </message>
    <message>
        <source>Pick %1 has &quot;%2&quot;, which is not a list of shaft numbers.</source>
        <translation>Schuss %1 hat „%2“, das ist keine Liste von Schaftnummern.</translation>
    </message>
    <message>
        <source>Treadle %1 has &quot;%2&quot;, which is not a list of shaft numbers.</source>
        <translation>Tritt %1 hat „%2“, das ist keine Liste von Schaftnummern.</translation>
    </message>
    <message>
        <source>Pick %1 has &quot;%2&quot;, which is not a list of treadle numbers.</source>
        <translation>Schuss %1 hat „%2“, das ist keine Liste von Trittnummern.</translation>
    </message>
    <message>
        <source>End %1 names shaft %2, but the draft has %3 shafts.</source>
        <translation>Kettfaden %1 nennt Schaft %2, die Patrone hat aber %3 Schäfte.</translation>
    </message>
    <message>
        <source>Pick %1 names shaft %2, but the draft has %3 shafts.</source>
        <translation>Schuss %1 nennt Schaft %2, die Patrone hat aber %3 Schäfte.</translation>
    </message>
    <message>
        <source>Treadle %1 names shaft %2, but the draft has %3 shafts.</source>
        <translation>Tritt %1 nennt Schaft %2, die Patrone hat aber %3 Schäfte.</translation>
    </message>
    <message>
        <source>Pick %1 names treadle %2, but the draft has %3 treadles.</source>
        <translation>Schuss %1 nennt Tritt %2, die Patrone hat aber %3 Tritte.</translation>
    </message>
    <message>
        <source>The section name &quot;%1&quot; has no closing &quot;]&quot;.</source>
        <translation>Dem Abschnittsnamen „%1“ fehlt die schließende „]“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; stands before any section.</source>
        <translation>„%1“ steht vor jedem Abschnitt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a key=value line.</source>
        <translation>„%1“ in [%2] ist keine Zeile der Form Schlüssel=Wert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be true or false.</source>
        <translation>„%1“ muss true oder false sein.</translation>
    </message>
    <message>
        <source>The number of ends must be a whole number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>Die Anzahl der Kettfäden muss eine ganze Zahl von %1 bis %2 sein, nicht „%3“.</translation>
    </message>
    <message>
        <source>The number of picks must be a whole number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>Die Anzahl der Schüsse muss eine ganze Zahl von %1 bis %2 sein, nicht „%3“.</translation>
    </message>
    <message>
        <source>End %1 is more than the %2 Ends Carvolin can take.</source>
        <translation>Kettfaden %1 ist mehr als die %2 Kettfäden, die Carvolin aufnehmen kann.</translation>
    </message>
    <message>
        <source>Pick %1 is more than the %2 Picks Carvolin can take.</source>
        <translation>Schuss %1 ist mehr als die %2 Schüsse, die Carvolin aufnehmen kann.</translation>
    </message>
    <message>
        <source>Only RGB colours can be read, not &quot;%1&quot;.</source>
        <translation>Nur RGB-Farben können gelesen werden, nicht „%1“.</translation>
    </message>
    <message>
        <source>The colour range must be two numbers such as 0,255, not &quot;%1&quot;.</source>
        <translation>Der Farbbereich muss aus zwei Zahlen bestehen, etwa 0,255, nicht „%1“.</translation>
    </message>
    <message>
        <source>The number of colours must be a whole number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>Die Anzahl der Farben muss eine ganze Zahl von %1 bis %2 sein, nicht „%3“.</translation>
    </message>
    <message>
        <source>Colour %1 must be three numbers, red, green and blue, not &quot;%2&quot;.</source>
        <translation>Farbe %1 muss aus drei Zahlen bestehen – Rot, Grün und Blau –, nicht „%2“.</translation>
    </message>
    <message>
        <source>Colour %1 has %2, outside the colour range %3 to %4.</source>
        <translation>Farbe %1 hat %2, außerhalb des Farbbereichs %3 bis %4.</translation>
    </message>
    <message>
        <source>Color=%1 names a colour, but the file has no colour table.</source>
        <translation>Color=%1 nennt eine Farbe, aber die Datei hat keine Farbtabelle.</translation>
    </message>
    <message>
        <source>The colour of [%1] must be a whole number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>Die Farbe von [%1] muss eine ganze Zahl von %2 bis %3 sein, nicht „%4“.</translation>
    </message>
    <message>
        <source>[%1] names colours, but the file has no colour table.</source>
        <translation>[%1] nennt Farben, aber die Datei hat keine Farbtabelle.</translation>
    </message>
    <message>
        <source>The colour of end %1 is &quot;%2&quot;, but the colour table has colours 1 to %3.</source>
        <translation>Die Farbe von Kettfaden %1 ist „%2“, die Farbtabelle hat aber die Farben 1 bis %3.</translation>
    </message>
    <message>
        <source>The colour of pick %1 is &quot;%2&quot;, but the colour table has colours 1 to %3.</source>
        <translation>Die Farbe von Schuss %1 ist „%2“, die Farbtabelle hat aber die Farben 1 bis %3.</translation>
    </message>
    <message>
        <source>Yarn %1 has %2 yards per pound, which cannot be.</source>
        <translation>Garn %1 hat %2 Yards pro Pfund, das kann nicht sein.</translation>
    </message>
    <message>
        <source>The yarn of [%1] must be a whole number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>Das Garn von [%1] muss eine ganze Zahl von %2 bis %3 sein, nicht „%4“.</translation>
    </message>
    <message>
        <source>The yarn of end %1 is &quot;%2&quot;, but the yarn table has yarns 1 to %3.</source>
        <translation>Das Garn von Kettfaden %1 ist „%2“, die Garntabelle hat aber die Garne 1 bis %3.</translation>
    </message>
    <message>
        <source>The yarn of pick %1 is &quot;%2&quot;, but the yarn table has yarns 1 to %3.</source>
        <translation>Das Garn von Schuss %1 ist „%2“, die Garntabelle hat aber die Garne 1 bis %3.</translation>
    </message>
    <message>
        <source>[%1] names yarns, but the file has no yarn table.</source>
        <translation>[%1] nennt Garne, aber die Datei hat keine Garntabelle.</translation>
    </message>
    <message>
        <source>The thickness of [%1] must be a number above 0, not &quot;%2&quot;.</source>
        <translation>Die Fadenstärke von [%1] muss eine Zahl über 0 sein, nicht „%2“.</translation>
    </message>
    <message>
        <source>Units must be Decipoints, Inches or Centimeters, not &quot;%1&quot;.</source>
        <translation>Units muss Decipoints, Inches oder Centimeters sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>The spacing of [%1] must be a number above 0, not &quot;%2&quot;.</source>
        <translation>Der Fadenabstand von [%1] muss eine Zahl über 0 sein, nicht „%2“.</translation>
    </message>
    <message>
        <source>The spacing of [%1] is too small: &quot;%2&quot; makes more than %3 threads an inch.</source>
        <translation>Der Fadenabstand von [%1] ist zu klein: „%2“ ergibt mehr als %3 Fäden pro Zoll.</translation>
    </message>
    <message>
        <source>This is not a WIF file: it has no [WIF] section.</source>
        <translation>Dies ist keine WIF-Datei: Sie hat keinen Abschnitt [WIF].</translation>
    </message>
    <message>
        <source>The file has no [WEAVING] section, so the loom&apos;s shafts are not known.</source>
        <translation>Die Datei hat keinen Abschnitt [WEAVING], daher sind die Schäfte des Webstuhls nicht bekannt.</translation>
    </message>
    <message>
        <source>[WEAVING] does not say how many shafts the loom has.</source>
        <translation>[WEAVING] sagt nicht, wie viele Schäfte der Webstuhl hat.</translation>
    </message>
    <message>
        <source>The number of shafts must be a whole number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>Die Anzahl der Schäfte muss eine ganze Zahl von %1 bis %2 sein, nicht „%3“.</translation>
    </message>
    <message>
        <source>The file has no [THREADING] section.</source>
        <translation>Die Datei hat keinen Abschnitt [THREADING].</translation>
    </message>
    <message>
        <source>The file has neither a [TREADLING] nor a [LIFTPLAN] section.</source>
        <translation>Die Datei hat weder einen Abschnitt [TREADLING] noch einen Abschnitt [LIFTPLAN].</translation>
    </message>
    <message>
        <source>[WEAVING] does not say how many treadles the loom has.</source>
        <translation>[WEAVING] sagt nicht, wie viele Tritte der Webstuhl hat.</translation>
    </message>
    <message>
        <source>The number of treadles must be a whole number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>Die Anzahl der Tritte muss eine ganze Zahl von %1 bis %2 sein, nicht „%3“.</translation>
    </message>
    <message>
        <source>The draft has no warp ends.</source>
        <translation>Die Patrone hat keine Kettfäden.</translation>
    </message>
    <message>
        <source>The draft has no weft picks.</source>
        <translation>Die Patrone hat keine Schüsse.</translation>
    </message>
</context>
<context>
    <name>YarnCsv</name>
    <message>
        <source>The File Could Not Be Read As CSV. %1</source>
        <translation>Die Datei konnte nicht als CSV gelesen werden. %1</translation>
    </message>
    <message>
        <source>The File Is Empty. It Needs A First Row Naming The Columns, Then One Row Per Yarn.</source>
        <translation>Die Datei ist leer. Sie braucht eine erste Zeile mit den Spaltennamen und dann eine Zeile pro Garn.</translation>
    </message>
    <message>
        <source>The First Row Of The File Names No &quot;Yarn Description&quot; Column. The First Row Must Name The Columns, For Example Yarn Description, Yield, Cost, Color.</source>
        <extracomment>the column names in quotes are the file&apos;s own, in English</extracomment>
        <translation>Die erste Zeile der Datei nennt keine Spalte „Yarn Description“. Die erste Zeile muss die Spalten benennen, zum Beispiel Yarn Description, Yield, Cost, Color.</translation>
    </message>
    <message>
        <source>The First Row Of The File Names No &quot;Yield&quot; Column. Every Yarn Needs Its Yield In Yards Per Pound.</source>
        <translation>Die erste Zeile der Datei nennt keine Spalte „Yield“. Jedes Garn braucht seine Lauflänge in Yards pro Pfund.</translation>
    </message>
    <message>
        <source>It Has %1 Fields, But The First Row Names %2 Columns.</source>
        <translation>Sie hat %1 Felder, die erste Zeile nennt aber %2 Spalten.</translation>
    </message>
    <message>
        <source>It Has No Yarn Description.</source>
        <translation>Sie hat keine Garnbeschreibung.</translation>
    </message>
    <message>
        <source>It Has No Yield. Every Yarn Needs Its Yield In Yards Per Pound.</source>
        <translation>Sie hat keine Lauflänge. Jedes Garn braucht seine Lauflänge in Yards pro Pfund.</translation>
    </message>
    <message>
        <source>The Yield &quot;%1&quot; Is Not A Number.</source>
        <translation>Die Lauflänge „%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>The Yield %1 Is Not A Number Of Yards Per Pound From 0 To 2147483647.</source>
        <translation>Die Lauflänge %1 liegt nicht zwischen 0 und 2147483647 Yards pro Pfund.</translation>
    </message>
    <message>
        <source>The Cost %1 Does Not Fit A Cost Per Pound.</source>
        <translation>Der Preis %1 passt nicht als Preis pro Pfund.</translation>
    </message>
    <message>
        <source>The Cost &quot;%1&quot; Is Not A Number.</source>
        <translation>Der Preis „%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>The Cost %1 Is Below Zero.</source>
        <translation>Der Preis %1 ist kleiner als null.</translation>
    </message>
    <message>
        <source>The Swatch &quot;%1&quot; Is Not A Colour Written Like #1F4E79.</source>
        <translation>Das Farbmuster „%1“ ist keine Farbe in der Schreibweise #1F4E79.</translation>
    </message>
    <message>
        <source>The On Hand &quot;%1&quot; Is Not A Weight In Pounds From 0 To %2.</source>
        <translation>Der Vorrat „%1“ ist kein Gewicht in Pfund von 0 bis %2.</translation>
    </message>
</context>
<context>
    <name>YarnDatabase</name>
    <message>
        <source>The file is not a yarn database (%1).</source>
        <translation>Die Datei ist keine Garnbank (%1).</translation>
    </message>
    <message>
        <source>The table %1 is missing.</source>
        <translation>Die Tabelle %1 fehlt.</translation>
    </message>
    <message>
        <source>The table %1 has no column &quot;%2&quot;.</source>
        <translation>Die Tabelle %1 hat keine Spalte „%2“.</translation>
    </message>
    <message>
        <source>The table Yarns has its columns in another order.</source>
        <translation>Die Tabelle Yarns hat ihre Spalten in einer anderen Reihenfolge.</translation>
    </message>
    <message>
        <source>The table Suppliers does not have &quot;SupplierName&quot; as its second column.</source>
        <translation>Die Tabelle Suppliers hat „SupplierName“ nicht als zweite Spalte.</translation>
    </message>
    <message>
        <source>Suppliers has no column &quot;%1&quot;.</source>
        <translation>Suppliers hat keine Spalte „%1“.</translation>
    </message>
</context>
<context>
    <name>YarnDatabaseHealth</name>
    <message>
        <source>%1

Detail: %2</source>
        <extracomment>%1 is the message, %2 the database engine&apos;s own words</extracomment>
        <translation>%1

Einzelheiten: %2</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is Damaged.
Carvolin Shows The Yarns And Suppliers It Could Read, Marked As Read Only, And Will Not Change The File.
To Get Your Whole Yarn Bank Back, Close Carvolin, Put A Copy Of The File From Your Backup In Its Place, And Start Carvolin Again.</source>
        <translation>Die Garnbank %1 ist beschädigt.
Carvolin zeigt die Garne und Lieferanten, die es lesen konnte, als schreibgeschützt und verändert die Datei nicht.
Um Ihre ganze Garnbank zurückzubekommen, schließen Sie Carvolin, legen Sie eine Kopie der Datei aus Ihrer Sicherung an ihre Stelle und starten Sie Carvolin neu.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is In Use By Another Program.
Close That Program Or Wait Until It Has Finished, Then Open The Yarn Bank, Supplier, Weft Or Warp Page Again: Carvolin Tries Again Each Time.</source>
        <translation>Die Garnbank %1 wird von einem anderen Programm benutzt.
Schließen Sie dieses Programm oder warten Sie, bis es fertig ist, und öffnen Sie dann die Seite Garnbank, Lieferant, Schuss oder Kette noch einmal: Carvolin versucht es jedes Mal neu.</translation>
    </message>
    <message>
        <source>The File %1 Is Not A Yarn Database.
Carvolin Has Not Changed It; The Yarn Bank And The Supplier List Stay Empty. Move The File Away And Start Carvolin Again To Get A New Yarn Database.</source>
        <translation>Die Datei %1 ist keine Garnbank.
Carvolin hat sie nicht verändert; Garnbank und Lieferantenliste bleiben leer. Verschieben Sie die Datei und starten Sie Carvolin neu, um eine neue Garnbank zu bekommen.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is Damaged, So Carvolin Will Not Change It: Nothing Can Be Added, Edited Or Deleted.
Put A Copy Of The File From Your Backup In Its Place And Start Carvolin Again To Make Changes.</source>
        <translation>Die Garnbank %1 ist beschädigt, daher verändert Carvolin sie nicht: Nichts kann hinzugefügt, bearbeitet oder gelöscht werden.
Legen Sie eine Kopie der Datei aus Ihrer Sicherung an ihre Stelle und starten Sie Carvolin neu, um Änderungen zu machen.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Refused It. Try Again; If It Keeps Failing, Ask Whoever Looks After The Server.</source>
        <translation>Der Garnbank-Server %1 hat es abgelehnt. Versuchen Sie es noch einmal; wenn es weiter fehlschlägt, fragen Sie, wer den Server betreut.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is Read Only. Make The File Writable For Your User (In Its Properties, Or With chmod u+w), Then Try Again.</source>
        <translation>Die Garnbank %1 ist schreibgeschützt. Machen Sie die Datei für Ihren Benutzer beschreibbar (in ihren Eigenschaften oder mit chmod u+w) und versuchen Sie es dann noch einmal.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is In Use By Another Program. Close That Program Or Wait Until It Has Finished, Then Try Again.</source>
        <translation>Die Garnbank %1 wird von einem anderen Programm benutzt. Schließen Sie dieses Programm oder warten Sie, bis es fertig ist, und versuchen Sie es dann noch einmal.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is Damaged. Put A Copy Of The File From Your Backup In Its Place And Start Carvolin Again.</source>
        <translation>Die Garnbank %1 ist beschädigt. Legen Sie eine Kopie der Datei aus Ihrer Sicherung an ihre Stelle und starten Sie Carvolin neu.</translation>
    </message>
    <message>
        <source>The Disk That Holds The Yarn Database %1 Is Full. Make Room On It, Then Try Again.</source>
        <translation>Der Datenträger mit der Garnbank %1 ist voll. Schaffen Sie Platz darauf und versuchen Sie es dann noch einmal.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Cannot Be Reached. Check That The File And Its Folder Are There And That You May Write To Both, Then Try Again.</source>
        <translation>Die Garnbank %1 ist nicht erreichbar. Prüfen Sie, ob die Datei und ihr Ordner vorhanden sind und Sie in beide schreiben dürfen, und versuchen Sie es dann noch einmal.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Reported An Error. Try Again; If It Keeps Failing, Close Carvolin And Put A Copy Of The File From Your Backup In Its Place.</source>
        <translation>Die Garnbank %1 hat einen Fehler gemeldet. Versuchen Sie es noch einmal; wenn es weiter fehlschlägt, schließen Sie Carvolin und legen Sie eine Kopie der Datei aus Ihrer Sicherung an ihre Stelle.</translation>
    </message>
</context>
<context>
    <name>YarnDatabaseLocation</name>
    <message>
        <source>There is no line of column names.</source>
        <translation>Es gibt keine Zeile mit Spaltennamen.</translation>
    </message>
    <message>
        <source>A line has %1 fields for %2 columns.</source>
        <translation>Eine Zeile hat %1 Felder für %2 Spalten.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The starter yield &quot;%1&quot; is not a number.</source>
        <translation>Die Lauflänge „%1“ der Startgarne ist keine Zahl.</translation>
    </message>
    <message>
        <source>The starter cost &quot;%1&quot; is not a number.</source>
        <translation>Der Preis „%1“ der Startgarne ist keine Zahl.</translation>
    </message>
    <message>
        <source>The starter yarns have an unknown column &quot;%1&quot;.</source>
        <translation>Die Startgarne haben eine unbekannte Spalte „%1“.</translation>
    </message>
    <message>
        <source>The yarn database %1 cannot be used.
%2
The yarn bank and the supplier list stay empty; the file has not been changed.</source>
        <translation>Die Garnbank %1 kann nicht verwendet werden.
%2
Garnbank und Lieferantenliste bleiben leer; die Datei wurde nicht verändert.</translation>
    </message>
    <message>
        <source>No folder could be made to keep the yarn database in (%1).
The yarn bank and the supplier list stay empty.</source>
        <translation>Es konnte kein Ordner für die Garnbank angelegt werden (%1).
Garnbank und Lieferantenliste bleiben leer.</translation>
    </message>
    <message>
        <source>Your Yarn Database %1 Is In The Build Folder, Where Cleaning Or Removing The Build Would Take It, So It Has Been Copied To %2.
Carvolin Uses The Copy From Now On; The File In The Build Folder Is Left As It Was. Keep Your Backups Of The Copy.</source>
        <translation>Ihre Garnbank %1 liegt im Build-Ordner, wo Aufräumen oder Löschen des Builds sie mitnehmen würde, daher wurde sie nach %2 kopiert.
Carvolin verwendet ab jetzt die Kopie; die Datei im Build-Ordner bleibt unverändert. Sichern Sie künftig die Kopie.</translation>
    </message>
    <message>
        <source>Your Yarn Database %1 Is In A Folder Where Carvolin May Not Make Changes, So It Has Been Copied To %2.
Carvolin Uses The Copy From Now On; The File Beside The Program Is Left As It Was. Keep Your Backups Of The Copy.</source>
        <translation>Ihre Garnbank %1 liegt in einem Ordner, in dem Carvolin nichts ändern darf, daher wurde sie nach %2 kopiert.
Carvolin verwendet ab jetzt die Kopie; die Datei neben dem Programm bleibt unverändert. Sichern Sie künftig die Kopie.</translation>
    </message>
    <message>
        <source>Your Yarn Database %1 Could Not Be Copied To %2, So Carvolin Uses It Where It Is, In The Build Folder, Where Cleaning Or Removing The Build Would Take It.
Make Room In %3, Then Start Carvolin Again.</source>
        <translation>Ihre Garnbank %1 konnte nicht nach %2 kopiert werden, daher verwendet Carvolin sie, wo sie ist: im Build-Ordner, wo Aufräumen oder Löschen des Builds sie mitnehmen würde.
Schaffen Sie Platz in %3 und starten Sie Carvolin neu.</translation>
    </message>
    <message>
        <source>Your Yarn Database %1 Could Not Be Copied To %2, So Carvolin Reads It Where It Is And Cannot Save Changes To It.
Make Room In %3 Or Make The Program&apos;s Folder Writable, Then Start Carvolin Again.</source>
        <translation>Ihre Garnbank %1 konnte nicht nach %2 kopiert werden, daher liest Carvolin sie, wo sie ist, und kann keine Änderungen speichern.
Schaffen Sie Platz in %3 oder machen Sie den Ordner des Programms beschreibbar und starten Sie Carvolin neu.</translation>
    </message>
    <message>
        <source>The yarn database %1 could not be made.
%2
The yarn bank and the supplier list stay empty.</source>
        <translation>Die Garnbank %1 konnte nicht angelegt werden.
%2
Garnbank und Lieferantenliste bleiben leer.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Es ist keine Datei.</translation>
    </message>
    <message>
        <source>It cannot be opened: %1</source>
        <translation>Sie kann nicht geöffnet werden: %1</translation>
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
        <translation>Der Stoff, wie er gewebt wird; Pfeiltasten sowie Bild auf und Bild ab bewegen ihn</translation>
    </message>
    <message>
        <source>in</source>
        <extracomment>the ruler&apos;s unit: inches or centimetres, abbreviated</extracomment>
        <translation>Zoll</translation>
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
        <translation>Grundaufbau des Stoffes eingeben</translation>
    </message>
    <message>
        <source>Construction</source>
        <translation>Aufbau</translation>
    </message>
    <message>
        <source>Note: See Instructions for clarification of each item - Click on Instructions above</source>
        <translation>Hinweis: Die Anleitung erklärt jeden Punkt – oben auf Anleitung klicken</translation>
    </message>
    <message>
        <source>Warp:</source>
        <translation>Kette:</translation>
    </message>
    <message>
        <source>Weft:</source>
        <translation>Schuss:</translation>
    </message>
    <message>
        <source>Warp Pattern Repeat:</source>
        <translation>Kettrapport:</translation>
    </message>
    <message>
        <source>Number of Repeats of Warp Pattern:</source>
        <translation>Anzahl Kettrapporte:</translation>
    </message>
    <message>
        <source>Estimate of Warp Waste -  Yarn That Cannot Be Woven - Inches</source>
        <translation>Geschätzter Kettverlust – nicht verwebbares Garn – Zoll</translation>
    </message>
    <message>
        <source>Length of Warp - Yards:</source>
        <translation>Kettlänge – Yards:</translation>
    </message>
    <message>
        <source>Reed Width - Width of Yarn In Reed - Inches:</source>
        <translation>Blattbreite – Breite im Blatt – Zoll:</translation>
    </message>
    <message>
        <source>Weft Pattern Repeat - Number of Weft Shots in 1 Repeat:</source>
        <translation>Schussrapport – Anzahl Schüsse in 1 Rapport:</translation>
    </message>
    <message>
        <source>Number Of Weft Shots / Inch - Picks / Inch:</source>
        <translation>Schussdichte – Schüsse / Zoll:</translation>
    </message>
    <message>
        <source>File Read:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Hauptmenü – bitte eine Auswahl treffen</translation>
    </message>
    <message>
        <source>Estimate of Warp Waste -  Yarn That Cannot Be Woven - %1</source>
        <translation>Geschätzter Kettverlust – nicht verwebbares Garn – %1</translation>
    </message>
    <message>
        <source>Length of Warp - %1:</source>
        <translation>Kettlänge – %1:</translation>
    </message>
    <message>
        <source>Reed Width - Width of Yarn In Reed - %1:</source>
        <translation>Blattbreite – Breite im Blatt – %1:</translation>
    </message>
    <message>
        <source>Number Of Weft Shots / %1 - Picks / %1:</source>
        <translation>Anzahl Schüsse / %1 – Schüsse pro %1:</translation>
    </message>
    <message>
        <source>Check The Construction</source>
        <translation>Aufbau prüfen</translation>
    </message>
    <message>
        <source>Enter Weft Information</source>
        <translation>Schuss eingeben</translation>
    </message>
    <message>
        <source>The Yarns Of The Draft Could Not Be Added - %1</source>
        <translation>Die Garne der Patrone konnten nicht hinzugefügt werden – %1</translation>
    </message>
</context>
<context>
    <name>carvolin::ConverterPage</name>
    <message>
        <source>Yarn Size Converter</source>
        <translation>Garnnummern-Umrechner</translation>
    </message>
    <message>
        <source>Convert Yarn Size </source>
        <translation>Garnnummer umrechnen </translation>
    </message>
    <message>
        <source>Use Yield</source>
        <translation>Lauflänge übernehmen</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Type a size in any box and press Enter.
Cotton, Lea, Metric: count / ply (20/2).
All the others: ply / count (2/20).</source>
        <translation>Eine Garnnummer in ein beliebiges Feld tippen und Enter drücken.
Baumwolle, Lea, metrisch: Nummer / Fachung (20/2).
Alle anderen: Fachung / Nummer (2/20).</translation>
    </message>
    <message>
        <source>Cotton Count:</source>
        <translation>Baumwollnummer (Ne):</translation>
    </message>
    <message>
        <source>Worsted Count:</source>
        <translation>Kammgarnnummer:</translation>
    </message>
    <message>
        <source>Wool Run:</source>
        <translation>Wollnummer (Run):</translation>
    </message>
    <message>
        <source>Lea and Cut:</source>
        <translation>Leinennummer (Lea):</translation>
    </message>
    <message>
        <source>Ply / Grains:</source>
        <translation>Fäden / Grain:</translation>
    </message>
    <message>
        <source>Yards / Pound:</source>
        <translation>Yards / Pfund:</translation>
    </message>
    <message>
        <source>Grains / 50 yards:</source>
        <translation>Grain / 50 Yards:</translation>
    </message>
    <message>
        <source>Grains / 120 yards:</source>
        <translation>Grain / 120 Yards:</translation>
    </message>
    <message>
        <source>Metric Count: </source>
        <translation>Metrische Nummer: </translation>
    </message>
    <message>
        <source>Denier Grams / 9000 M: </source>
        <extracomment>Denier, Dtex and Tex are the count systems&apos; own names</extracomment>
        <translation>Denier Gramm / 9000 m: </translation>
    </message>
    <message>
        <source>Dtex Grams / 10000 M: </source>
        <translation>Dtex Gramm / 10000 m: </translation>
    </message>
    <message>
        <source>Tex Grams / 1000 M: </source>
        <translation>Tex Gramm / 1000 m: </translation>
    </message>
    <message>
        <source>Meters / Kilogram: </source>
        <translation>Meter / Kilogramm: </translation>
    </message>
</context>
<context>
    <name>carvolin::DesignDocument</name>
    <message>
        <source>The Design Was Saved, But Its Draft Could Not Be Written To %1 (%2).<byte value="xd"/>
Please Save The Design Again In Another Folder.</source>
        <translation>Der Entwurf wurde gespeichert, seine Patrone konnte aber nicht nach %1 geschrieben werden (%2).<byte value="xd"/>
Bitte den Entwurf noch einmal in einem anderen Ordner speichern.</translation>
    </message>
    <message>
        <source>The Draft Kept Beside The Design, %1, Cannot Be Read.<byte value="xd"/>
%2<byte value="xd"/>
The Design Is Shown Without Its Draft.</source>
        <translation>Die Patrone neben dem Entwurf, %1, kann nicht gelesen werden.<byte value="xd"/>
%2<byte value="xd"/>
Der Entwurf wird ohne seine Patrone gezeigt.</translation>
    </message>
    <message>
        <source>Save Fabric Data</source>
        <translation>Stoffdaten speichern</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 gibt es schon.<byte value="xd"/>
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Read Fabric Data</source>
        <translation>Stoffdaten öffnen</translation>
    </message>
    <message>
        <source>This Fabric File Can No Longer Be Found:
%1
It Has Been Taken Off The List Of Recent Designs. Use Read File To Look For It Elsewhere.</source>
        <translation>Diese Stoffdatei ist nicht mehr zu finden:
%1
Sie wurde aus der Liste der letzten Entwürfe genommen. Mit „Datei öffnen“ können Sie an anderer Stelle danach suchen.</translation>
    </message>
    <message>
        <source>Recover The Fabric You Were Working On?
%1, Last Changed %2</source>
        <translation>Den Stoff wiederherstellen, an dem Sie gearbeitet haben?
%1, zuletzt geändert %2</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Save Changes To This Fabric?</source>
        <translation>Änderungen an diesem Stoff speichern?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <extracomment>the name of a design not yet saved</extracomment>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>carvolin::DraftCanvas</name>
    <message>
        <source>Threading</source>
        <translation>Einzug</translation>
    </message>
    <message>
        <source>Tie-Up</source>
        <translation>Anschnürung</translation>
    </message>
    <message>
        <source>Liftplan</source>
        <translation>Hebeplan</translation>
    </message>
    <message>
        <source>Treadling</source>
        <translation>Trittfolge</translation>
    </message>
    <message>
        <source>End %1, shaft %2, threaded</source>
        <translation>Kettfaden %1, Schaft %2, eingezogen</translation>
    </message>
    <message>
        <source>End %1, shaft %2, not threaded</source>
        <translation>Kettfaden %1, Schaft %2, nicht eingezogen</translation>
    </message>
    <message>
        <source>Treadle %1, shaft %2, tied</source>
        <translation>Tritt %1, Schaft %2, angeschnürt</translation>
    </message>
    <message>
        <source>Treadle %1, shaft %2, not tied</source>
        <translation>Tritt %1, Schaft %2, nicht angeschnürt</translation>
    </message>
    <message>
        <source>Pick %1, shaft %2, lifted</source>
        <translation>Schuss %1, Schaft %2, gehoben</translation>
    </message>
    <message>
        <source>Pick %1, shaft %2, not lifted</source>
        <translation>Schuss %1, Schaft %2, nicht gehoben</translation>
    </message>
    <message>
        <source>Pick %1, treadle %2, pressed</source>
        <translation>Schuss %1, Tritt %2, getreten</translation>
    </message>
    <message>
        <source>Pick %1, treadle %2, not pressed</source>
        <translation>Schuss %1, Tritt %2, nicht getreten</translation>
    </message>
    <message>
        <source>End %1, yarn %2</source>
        <translation>Kettfaden %1, Garn %2</translation>
    </message>
    <message>
        <source>End %1, yarn no yarn</source>
        <translation>Kettfaden %1, kein Garn</translation>
    </message>
    <message>
        <source>Pick %1, yarn %2</source>
        <translation>Schuss %1, Garn %2</translation>
    </message>
    <message>
        <source>Pick %1, yarn no yarn</source>
        <translation>Schuss %1, kein Garn</translation>
    </message>
</context>
<context>
    <name>carvolin::DraftEditorWindow</name>
    <message>
        <source>Draft Editor</source>
        <translation>Patronen-Editor</translation>
    </message>
    <message>
        <source>&amp;Draft</source>
        <translation>&amp;Patrone</translation>
    </message>
    <message>
        <source>&amp;New Draft…</source>
        <translation>&amp;Neue Patrone…</translation>
    </message>
    <message>
        <source>&amp;Export WIF…</source>
        <translation>&amp;WIF exportieren…</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Patrone</translation>
    </message>
    <message>
        <source>&amp;Print Draft…</source>
        <translation>Patrone &amp;drucken…</translation>
    </message>
    <message>
        <source>Save Draft As P&amp;DF…</source>
        <translation>Patrone als &amp;PDF speichern…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Threads</source>
        <translation>&amp;Fäden</translation>
    </message>
    <message>
        <source>Insert Ends</source>
        <translation>Kettfäden einfügen</translation>
    </message>
    <message>
        <source>Insert Picks</source>
        <translation>Schüsse einfügen</translation>
    </message>
    <message>
        <source>How Many Ends To Insert Before The Cursor?</source>
        <translation>Wie viele Kettfäden sollen vor dem Cursor eingefügt werden?</translation>
    </message>
    <message>
        <source>How Many Picks To Insert Before The Cursor?</source>
        <translation>Wie viele Schüsse sollen vor dem Cursor eingefügt werden?</translation>
    </message>
    <message>
        <source>Delete Ends</source>
        <translation>Kettfäden löschen</translation>
    </message>
    <message>
        <source>Delete Picks</source>
        <translation>Schüsse löschen</translation>
    </message>
    <message>
        <source>How Many Ends To Delete From The Cursor?</source>
        <translation>Wie viele Kettfäden sollen ab dem Cursor gelöscht werden?</translation>
    </message>
    <message>
        <source>How Many Picks To Delete From The Cursor?</source>
        <translation>Wie viele Schüsse sollen ab dem Cursor gelöscht werden?</translation>
    </message>
    <message>
        <source>Insert &amp;Ends…</source>
        <translation>&amp;Kettfäden einfügen…</translation>
    </message>
    <message>
        <source>&amp;Delete Ends…</source>
        <translation>Kettfäden &amp;löschen…</translation>
    </message>
    <message>
        <source>Insert &amp;Picks…</source>
        <translation>&amp;Schüsse einfügen…</translation>
    </message>
    <message>
        <source>De&amp;lete Picks…</source>
        <translation>Schüsse l&amp;öschen…</translation>
    </message>
    <message>
        <source>&amp;Repeat Selection…</source>
        <translation>Auswahl &amp;wiederholen…</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>How Many Times In All Should The Selection Be Laid?</source>
        <translation>Wie oft soll die Auswahl insgesamt gelegt werden?</translation>
    </message>
    <message>
        <source>Re&amp;verse Selection</source>
        <translation>Auswahl &amp;umkehren</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>&amp;Mirror Selection Into A Point</source>
        <translation>Auswahl zur Spitze spi&amp;egeln</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>&amp;Straight Draw</source>
        <translation>&amp;Gerader Einzug</translation>
    </message>
    <message>
        <source>P&amp;oint Draw</source>
        <translation>S&amp;pitzeinzug</translation>
    </message>
    <message>
        <source>Rose&amp;path</source>
        <translation>&amp;Rosengang</translation>
    </message>
    <message>
        <source>&amp;Treadle As Drawn In</source>
        <translation>&amp;Trittfolge wie Einzug</translation>
    </message>
    <message>
        <source>Treadle As Drawn In</source>
        <translation>Trittfolge wie Einzug</translation>
    </message>
    <message>
        <source>&amp;Copy Warp Yarns To Weft</source>
        <translation>Kettgarne in den Schuss k&amp;opieren</translation>
    </message>
    <message>
        <source>Copy Warp Yarns</source>
        <translation>Kettgarne kopieren</translation>
    </message>
    <message>
        <source>Thread &amp;As Treadled</source>
        <translation>Einzug wie Tritt&amp;folge</translation>
    </message>
    <message>
        <source>Thread As Treadled</source>
        <translation>Einzug wie Trittfolge</translation>
    </message>
    <message>
        <source>&amp;Loom</source>
        <translation>&amp;Webstuhl</translation>
    </message>
    <message>
        <source>Use A &amp;Liftplan</source>
        <translation>&amp;Hebeplan verwenden</translation>
    </message>
    <message>
        <source>Liftplan</source>
        <translation>Hebeplan</translation>
    </message>
    <message>
        <source>Tie-Up</source>
        <translation>Anschnürung</translation>
    </message>
    <message>
        <source>&amp;Sinking Shed</source>
        <translation>&amp;Tieffach</translation>
    </message>
    <message>
        <source>Shed</source>
        <extracomment>the name of the step that turns the shed rising or sinking, in its messages</extracomment>
        <translation>Fach</translation>
    </message>
    <message>
        <source>Se&amp;veral Treadles A Pick</source>
        <translation>&amp;Mehrere Tritte pro Schuss</translation>
    </message>
    <message>
        <source>S&amp;hafts:</source>
        <translation>&amp;Schäfte:</translation>
    </message>
    <message>
        <source>T&amp;readles:</source>
        <translation>&amp;Tritte:</translation>
    </message>
    <message>
        <source>Shafts</source>
        <translation>Schäfte</translation>
    </message>
    <message>
        <source>Treadles</source>
        <translation>Tritte</translation>
    </message>
    <message>
        <source>&amp;Yarn:</source>
        <translation>&amp;Garn:</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <translation>&amp;Nummerierung:</translation>
    </message>
    <message>
        <source>Every 4</source>
        <extracomment>the threads are numbered every 4 threads</extracomment>
        <translation>Alle 4</translation>
    </message>
    <message>
        <source>Every 10</source>
        <translation>Alle 10</translation>
    </message>
    <message>
        <source>End 1 At The Ri&amp;ght</source>
        <translation>Kettfaden 1 &amp;rechts</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Check Floats Longer Than</source>
        <translation>Fl&amp;ottungen prüfen, die länger sind als</translation>
    </message>
    <message>
        <source>Float Limit</source>
        <translation>Flottungsgrenze</translation>
    </message>
    <message>
        <source>Float Limit Unit</source>
        <translation>Einheit der Flottungsgrenze</translation>
    </message>
    <message>
        <source>Threads</source>
        <extracomment>the unit a float&apos;s length is given in: a count of threads</extracomment>
        <translation>Fäden</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Centimetres</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>&amp;Floats Over The Limit:</source>
        <translation>Flottungen &amp;über der Grenze:</translation>
    </message>
    <message>
        <source>Cloth Cost</source>
        <translation>Stoffkosten</translation>
    </message>
    <message>
        <source>Please Enter A Whole Number Of 1 Or More</source>
        <translation>Bitte eine ganze Zahl ab 1 eingeben</translation>
    </message>
    <message>
        <source>Paint Yarn</source>
        <translation>Garn zum Malen</translation>
    </message>
    <message>
        <source>(Choose Threads, No Painting)</source>
        <translation>(Fäden wählen, nicht malen)</translation>
    </message>
    <message>
        <source>Longest warp float: %1 picks, at end %2.</source>
        <translation>Längste Kettflottung: %1 Schüsse, bei Kettfaden %2.</translation>
    </message>
    <message>
        <source>Longest weft float: %1 ends, at pick %2.</source>
        <translation>Längste Schussflottung: %1 Kettfäden, bei Schuss %2.</translation>
    </message>
    <message>
        <source>Longest warp float: %1 picks (%2 cm), at end %3.</source>
        <translation>Längste Kettflottung: %1 Schüsse (%2 cm), bei Kettfaden %3.</translation>
    </message>
    <message>
        <source>Longest weft float: %1 ends (%2 cm), at pick %3.</source>
        <translation>Längste Schussflottung: %1 Kettfäden (%2 cm), bei Schuss %3.</translation>
    </message>
    <message>
        <source>Longest warp float: %1 picks (%2 in), at end %3.</source>
        <translation>Längste Kettflottung: %1 Schüsse (%2 Zoll), bei Kettfaden %3.</translation>
    </message>
    <message>
        <source>Longest weft float: %1 ends (%2 in), at pick %3.</source>
        <translation>Längste Schussflottung: %1 Kettfäden (%2 Zoll), bei Schuss %3.</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
    <message>
        <source>No float is over the limit.</source>
        <translation>Keine Flottung liegt über der Grenze.</translation>
    </message>
    <message>
        <source>Cloth Costs %1 A Metre (Weft And Warp)</source>
        <translation>Der Stoff kostet %1 pro Meter (Schuss und Kette)</translation>
    </message>
    <message>
        <source>Cloth Costs %1 A Yard (Weft And Warp)</source>
        <translation>Der Stoff kostet %1 pro Yard (Schuss und Kette)</translation>
    </message>
    <message>
        <source>Start From A Straight Draw And A Plain Tie-Up?
Yes: A Straight Draw, Each Treadle Tied To One Shaft, Treadled Straight.
No: An Empty Draft: No End Threaded, Nothing Tied Up Or Treadled.</source>
        <translation>Mit geradem Einzug und einfacher Anschnürung beginnen?
Ja: gerader Einzug, jeder Tritt an einen Schaft geschnürt, gerade Trittfolge.
Nein: eine leere Patrone – kein Kettfaden eingezogen, nichts angeschnürt oder getreten.</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Neue Patrone</translation>
    </message>
    <message>
        <source>Please Enter A Whole Number From 1 To %1</source>
        <translation>Bitte eine ganze Zahl von 1 bis %1 eingeben</translation>
    </message>
    <message>
        <source>How Many Ends (1 To %1; Offered: %2)</source>
        <translation>Wie viele Kettfäden (1 bis %1; vorgeschlagen: %2)</translation>
    </message>
    <message>
        <source>How Many Picks (1 To %1; Offered: %2)</source>
        <translation>Wie viele Schüsse (1 bis %1; vorgeschlagen: %2)</translation>
    </message>
    <message>
        <source>How Many Shafts (1 To %1; Offered: %2)</source>
        <translation>Wie viele Schäfte (1 bis %1; vorgeschlagen: %2)</translation>
    </message>
    <message>
        <source>How Many Treadles (1 To %1; Offered: %2)</source>
        <translation>Wie viele Tritte (1 bis %1; vorgeschlagen: %2)</translation>
    </message>
    <message>
        <source>Save Draft As PDF</source>
        <translation>Patrone als PDF speichern</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
<context>
    <name>carvolin::DraftYarnsWindow</name>
    <message>
        <source>Yarns Of The Draft</source>
        <translation>Garne der Patrone</translation>
    </message>
    <message>
        <source>Choose The Yarn From The Yarn Bank For Each Yarn Of The Draft (%1 Ends, %2 Picks). The Guess Is By Name, Else By The Nearest Colour.</source>
        <translation>Wählen Sie für jedes Garn der Patrone (%1 Kettfäden, %2 Schüsse) das Garn aus der Garnbank. Vorgeschlagen wird nach dem Namen, sonst nach der ähnlichsten Farbe.</translation>
    </message>
    <message>
        <source>Choose The Yarn From The Yarn Bank For Each Yarn Of The Draft &quot;%1&quot; (%2 Ends, %3 Picks). The Guess Is By Name, Else By The Nearest Colour.</source>
        <translation>Wählen Sie für jedes Garn der Patrone „%1“ (%2 Kettfäden, %3 Schüsse) das Garn aus der Garnbank. Vorgeschlagen wird nach dem Namen, sonst nach der ähnlichsten Farbe.</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Yarn In The Draft</source>
        <translation>Garn der Patrone</translation>
    </message>
    <message>
        <source>Ends Or Picks</source>
        <translation>Kettfäden oder Schüsse</translation>
    </message>
    <message>
        <source>Yarn From The Yarn Bank</source>
        <translation>Garn aus der Garnbank</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Kette</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Schuss</translation>
    </message>
    <message>
        <source>%1 Ends</source>
        <translation>%1 Kettfäden</translation>
    </message>
    <message>
        <source>%1 Picks</source>
        <translation>%1 Schüsse</translation>
    </message>
    <message>
        <source>Yarn From The Yarn Bank For %1</source>
        <translation>Garn aus der Garnbank für %1</translation>
    </message>
    <message>
        <source>&amp;Add To Yarn Bank</source>
        <translation>Zur Garnbank &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Add the chosen row&apos;s yarn of the draft to the yarn bank</source>
        <translation>Das Garn der Patrone aus der gewählten Zeile zur Garnbank hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Use These Yarns</source>
        <translation>Diese Garne &amp;übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>(Choose A Yarn)</source>
        <translation>(Garn wählen)</translation>
    </message>
    <message>
        <source>Please Choose The Row Of The Yarn To Add To The Yarn Bank.</source>
        <translation>Bitte die Zeile des Garns wählen, das zur Garnbank hinzukommen soll.</translation>
    </message>
    <message>
        <source>The Draft Does Not Give The %2 Of %1.<byte value="xd"/>
Please Enter Its %2:</source>
        <translation>Die Patrone nennt für %1 keine Angabe „%2“.<byte value="xd"/>
Bitte „%2“ eingeben:</translation>
    </message>
    <message>
        <source>Add To Yarn Bank</source>
        <translation>Zur Garnbank hinzufügen</translation>
    </message>
    <message>
        <source>The %2 Must Be A Whole Number Above 0, Not &quot;%1&quot;.<byte value="xd"/>
The Yarn Was Not Added.</source>
        <translation>„%2“ muss eine ganze Zahl über 0 sein, nicht „%1“.<byte value="xd"/>
Das Garn wurde nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>%1 Could Not Be Added To The Yarn Bank (%2).<byte value="xd"/>
The Yarn Bank Is As It Was.</source>
        <translation>%1 konnte nicht zur Garnbank hinzugefügt werden (%2).<byte value="xd"/>
Die Garnbank ist unverändert.</translation>
    </message>
    <message>
        <source>Please Choose A Yarn From The Yarn Bank For %1, Or Add It To The Yarn Bank.</source>
        <translation>Bitte für %1 ein Garn aus der Garnbank wählen oder es zur Garnbank hinzufügen.</translation>
    </message>
    <message>
        <source>Check The Construction Of The Draft And Click Next</source>
        <translation>Aufbau der Patrone prüfen und auf Weiter klicken</translation>
    </message>
    <message>
        <source>Enter The Length Of Warp And The Warp Waste For The Draft</source>
        <translation>Kettlänge und Kettverlust für die Patrone eingeben</translation>
    </message>
</context>
<context>
    <name>carvolin::FabricPreviewWindow</name>
    <message>
        <source>Fabric Preview</source>
        <translation>Stoffvorschau</translation>
    </message>
    <message>
        <source>&amp;Weave:</source>
        <translation>&amp;Bindung:</translation>
    </message>
    <message>
        <source>Weave</source>
        <translation>Bindung</translation>
    </message>
    <message>
        <source>&amp;Fit Width</source>
        <translation>An B&amp;reite anpassen</translation>
    </message>
    <message>
        <source>The whole width of the warp in the window</source>
        <translation>Die ganze Breite der Kette im Fenster</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>An inch of cloth an inch on this screen</source>
        <translation>Ein Zoll Stoff ist ein Zoll auf dem Bildschirm</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Closer (Ctrl++)</source>
        <translation>Näher (Strg++)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Further away (Ctrl+-)</source>
        <translation>Weiter weg (Strg+-)</translation>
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
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Centimetres</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>&amp;Colours:</source>
        <translation>&amp;Farben:</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Of The Yarns Chosen</source>
        <translation>Der gewählten Garne</translation>
    </message>
    <message>
        <source>Of The Draft</source>
        <translation>Der Patrone</translation>
    </message>
    <message>
        <source>&amp;Save Picture…</source>
        <translation>Bild &amp;speichern…</translation>
    </message>
    <message>
        <source>Write the cloth to a PNG picture</source>
        <translation>Den Stoff als PNG-Bild speichern</translation>
    </message>
    <message>
        <source>&amp;Draft Editor</source>
        <translation>&amp;Patronen-Editor</translation>
    </message>
    <message>
        <source>Draw and change the draft the cloth is woven from</source>
        <translation>Die Patrone zeichnen und ändern, nach der der Stoff gewebt wird</translation>
    </message>
    <message>
        <source>&amp;Yarns:</source>
        <translation>&amp;Garne:</translation>
    </message>
    <message>
        <source>Yarns</source>
        <translation>Garne</translation>
    </message>
    <message>
        <source>The design&apos;s own draft is drawn</source>
        <translation>Die eigene Patrone des Entwurfs wird gezeigt</translation>
    </message>
    <message>
        <source>no colour</source>
        <extracomment>stands where a yarn&apos;s colour name would</extracomment>
        <translation>keine Farbe</translation>
    </message>
    <message>
        <source>Warp: %1 - %2 - %3 of the warp</source>
        <extracomment>%1 is the yarn, %2 its colour, %3 its share, as &quot;12.5%&quot;</extracomment>
        <translation>Kette: %1 – %2 – %3 der Kette</translation>
    </message>
    <message>
        <source>Weft: %1 - %2 - %3 of the weft</source>
        <translation>Schuss: %1 – %2 – %3 des Schusses</translation>
    </message>
    <message>
        <source>The design&apos;s yarns are no longer the draft&apos;s: the draft is drawn in its own colours</source>
        <translation>Die Garne des Entwurfs sind nicht mehr die der Patrone: Die Patrone wird in ihren eigenen Farben gezeigt</translation>
    </message>
    <message>
        <source>Shown at %1% of actual size, the whole width</source>
        <translation>Gezeigt in %1 % der Originalgröße, die ganze Breite</translation>
    </message>
    <message>
        <source>Shown at %1% of actual size</source>
        <translation>Gezeigt in %1 % der Originalgröße</translation>
    </message>
    <message>
        <source>Size Of The Picture In Pixels, Width x Height (For Example 1200 x 800):</source>
        <translation>Größe des Bildes in Pixeln, Breite x Höhe (zum Beispiel 1200 x 800):</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>The Size Of The Picture Must Be Two Whole Numbers From 16 To 10000, Such As 1200 x 800 - Please Try Again</source>
        <translation>Die Größe des Bildes muss aus zwei ganzen Zahlen von 16 bis 10000 bestehen, etwa 1200 x 800 – bitte noch einmal versuchen</translation>
    </message>
    <message>
        <source>PNG Pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>The Picture Could Not Be Written To %1 - Please Choose Another Folder Or Name</source>
        <translation>Das Bild konnte nicht nach %1 geschrieben werden – bitte einen anderen Ordner oder Namen wählen</translation>
    </message>
</context>
<context>
    <name>carvolin::InstructionsWindow</name>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
</context>
<context>
    <name>carvolin::MainFrame</name>
    <message>
        <source>Your Yarn Bank Has Been Made, With A Few Starter Yarns, At:
%1

Copy This File To Keep A Backup Of Your Yarns.</source>
        <translation>Ihre Garnbank wurde mit ein paar Startgarnen angelegt, hier:
%1

Kopieren Sie diese Datei, um eine Sicherung Ihrer Garne zu haben.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>The Recovery File Could Not Be Written: %1</source>
        <translation>Die Wiederherstellungsdatei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>Fa&amp;bric Preview</source>
        <translation>Stoff&amp;vorschau</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Carvolin</source>
        <translation>&amp;Über Carvolin</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Yarn Bank &amp;Table</source>
        <translation>&amp;Tabelle der Garnbank</translation>
    </message>
    <message>
        <source>&amp;Draft Editor</source>
        <translation>&amp;Patronen-Editor</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Einheiten</translation>
    </message>
    <message>
        <source>&amp;Imperial - Inches, Yards And Pounds</source>
        <translation>&amp;Angloamerikanisch – Zoll, Yards und Pfund</translation>
    </message>
    <message>
        <source>&amp;Metric - Centimetres, Metres And Kilograms</source>
        <translation>&amp;Metrisch – Zentimeter, Meter und Kilogramm</translation>
    </message>
    <message>
        <source>&amp;On Hand Counts In</source>
        <translation>&amp;Vorrat gezählt in</translation>
    </message>
    <message>
        <source>&amp;Pounds Or Kilograms</source>
        <translation>&amp;Pfund oder Kilogramm</translation>
    </message>
    <message>
        <source>&amp;Ounces Or Grams</source>
        <translation>&amp;Unzen oder Gramm</translation>
    </message>
    <message>
        <source>About Carvolin</source>
        <translation>Über Carvolin</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Make &amp;New Fabric</source>
        <translation>&amp;Neuer Stoff</translation>
    </message>
    <message>
        <source>&amp;Read File</source>
        <translation>Datei ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Plan From Finished Size...</source>
        <translation>Vom Fertigmaß aus &amp;planen...</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Yarn Bank &amp;Location…</source>
        <translation>Speicher&amp;ort der Garnbank…</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Written To %1</source>
        <translation>In %1 geschrieben</translation>
    </message>
    <message>
        <source>Enter Basic Construction Of Fabric</source>
        <translation>Grundaufbau des Stoffes eingeben</translation>
    </message>
    <message>
        <source>Do You Want To Save Fabric Construction ?</source>
        <translation>Möchten Sie den Stoffaufbau speichern?</translation>
    </message>
    <message>
        <source>Save Data ?</source>
        <translation>Daten speichern?</translation>
    </message>
    <message>
        <source>%1

The Yarn Bank Chosen Before Is Used Instead.</source>
        <translation>%1

Stattdessen wird die zuvor gewählte Garnbank verwendet.</translation>
    </message>
    <message>
        <source>%1

The Yarn Bank Shows No Yarns Until The Server Answers; File &gt; Yarn Bank Location… Chooses Another Place.</source>
        <translation>%1

Die Garnbank zeigt keine Garne, bis der Server antwortet; unter Datei &gt; Speicherort der Garnbank… lässt sich ein anderer Ort wählen.</translation>
    </message>
</context>
<context>
    <name>carvolin::MainMenuPage</name>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Hauptmenü – bitte eine Auswahl treffen</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Yarn weight and cost planning for hand weavers
Version %1</source>
        <translation>Garngewicht und Kosten planen – für das Handweben
Version %1</translation>
    </message>
    <message>
        <source>New Work</source>
        <translation>Neue Arbeit</translation>
    </message>
    <message>
        <source> Read Saved Fabric </source>
        <translation> Gespeicherten Stoff öffnen </translation>
    </message>
    <message>
        <source>  Make New         Fabric</source>
        <extracomment>the run of blanks sets where the caption breaks into two lines on its button</extracomment>
        <translation>  Neuer Stoff</translation>
    </message>
    <message>
        <source>Convert Yarn        Size</source>
        <extracomment>the run of blanks sets where the caption breaks into two lines on its button</extracomment>
        <translation>Garnnummer        umrechnen</translation>
    </message>
    <message>
        <source>    Yarn Information</source>
        <translation>    Angaben zum Garn</translation>
    </message>
    <message>
        <source>  Supplier Information</source>
        <translation>  Angaben zum Lieferanten</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Show Weft</source>
        <translation>Schuss anzeigen</translation>
    </message>
    <message>
        <source>Show Warp</source>
        <translation>Kette anzeigen</translation>
    </message>
    <message>
        <source> List Of Materials</source>
        <translation> Materialliste</translation>
    </message>
    <message>
        <source>Plan From Finished Size</source>
        <translation>Vom Fertigmaß aus planen</translation>
    </message>
    <message>
        <source>Show Weft Yarns</source>
        <translation>Schussgarne anzeigen</translation>
    </message>
    <message>
        <source>Show Warp Yarns</source>
        <translation>Kettgarne anzeigen</translation>
    </message>
</context>
<context>
    <name>carvolin::MaterialBillPage</name>
    <message>
        <source>Bill Of Material Form - Make Selection To Proceed</source>
        <translation>Materialliste – bitte eine Auswahl treffen</translation>
    </message>
    <message>
        <source>List Of Materials</source>
        <translation>Materialliste</translation>
    </message>
    <message>
        <source>Yards Woven:</source>
        <translation>Gewebte Yards:</translation>
    </message>
    <message>
        <source>Reed Width:</source>
        <translation>Blattbreite:</translation>
    </message>
    <message>
        <source>Weft Shots / Inch:</source>
        <translation>Schüsse / Zoll:</translation>
    </message>
    <message>
        <source>Warp Waste:</source>
        <translation>Kettverlust:</translation>
    </message>
    <message>
        <source>Weft Pattern Repeat:</source>
        <translation>Schussrapport:</translation>
    </message>
    <message>
        <source>Warp To Wind - Yards:</source>
        <translation>Schärlänge – Yards:</translation>
    </message>
    <message>
        <source>Total Ends:</source>
        <translation>Kettfadenzahl:</translation>
    </message>
    <message>
        <source>Sett - Ends Per Inch:</source>
        <translation>Kettdichte – Fäden/Zoll:</translation>
    </message>
    <message>
        <source>Calculate New Woven Length</source>
        <translation>Neue Weblänge berechnen</translation>
    </message>
    <message>
        <source>Print Specifications</source>
        <translation>Webanleitung drucken</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Export Materials…</source>
        <translation>Materialliste exportieren…</translation>
    </message>
    <message>
        <source>Project Record…</source>
        <translation>Projektprotokoll…</translation>
    </message>
    <message>
        <source>Yarn To Buy</source>
        <translation>Zu kaufendes Garn</translation>
    </message>
    <message>
        <source>Total To Buy</source>
        <translation>Insgesamt zu kaufen</translation>
    </message>
    <message>
        <source>Shopping List…</source>
        <translation>Einkaufsliste…</translation>
    </message>
    <message>
        <source>Take From Stash</source>
        <translation>Garn abbuchen</translation>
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
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Added to what each yarn needs before the yarn to buy is rounded up to whole put-ups</source>
        <translation>Wird zum Bedarf jedes Garns addiert, bevor das zu kaufende Garn auf ganze Aufmachungen aufgerundet wird</translation>
    </message>
    <message>
        <source>Other Pages</source>
        <translation>Andere Seiten</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Schuss</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Kette</translation>
    </message>
    <message>
        <source> Main</source>
        <translation> Hauptmenü</translation>
    </message>
    <message>
        <source>Print Specifications (Alt+P, %1)</source>
        <translation>Webanleitung drucken (Alt+P, %1)</translation>
    </message>
    <message>
        <source>%1 Woven:</source>
        <translation>Gewebte %1:</translation>
    </message>
    <message>
        <source>Reed Width - cm:</source>
        <translation>Blattbreite – cm:</translation>
    </message>
    <message>
        <source>Weft Shots / cm:</source>
        <translation>Schüsse / cm:</translation>
    </message>
    <message>
        <source>Warp Waste - cm:</source>
        <translation>Kettverlust – cm:</translation>
    </message>
    <message>
        <source>Warp To Wind - %1:</source>
        <translation>Schärlänge – %1:</translation>
    </message>
    <message>
        <source>Sett - Ends Per cm:</source>
        <translation>Kettdichte – Fäden/cm:</translation>
    </message>
    <message>
        <source>Specification Sheet</source>
        <translation>Webanleitung</translation>
    </message>
    <message>
        <source>Save Specifications As PDF</source>
        <translation>Webanleitung als PDF speichern</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>%1 Already Exists.<byte value="xd"/>
Do You Want To Replace It ?</source>
        <translation>%1 gibt es schon.<byte value="xd"/>
Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>carvolin::NavigatorBar</name>
    <message>
        <source>First</source>
        <translation>Erster</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzter</translation>
    </message>
</context>
<context>
    <name>carvolin::Page</name>
    <message>
        <source>Check The Figure</source>
        <translation>Zahl prüfen</translation>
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
        <translation>Anzahl Stück:</translation>
    </message>
    <message>
        <source>Finished Length Of One Piece - Inches:</source>
        <translation>Fertiglänge eines Stücks – Zoll:</translation>
    </message>
    <message>
        <source>Finished Length Of One Piece - Centimetres:</source>
        <translation>Fertiglänge eines Stücks – Zentimeter:</translation>
    </message>
    <message>
        <source>Finished Width - Inches:</source>
        <translation>Fertigbreite – Zoll:</translation>
    </message>
    <message>
        <source>Finished Width - Centimetres:</source>
        <translation>Fertigbreite – Zentimeter:</translation>
    </message>
    <message>
        <source>Hem Or Fringe Allowance - Inches:</source>
        <translation>Zugabe für Saum oder Fransen – Zoll:</translation>
    </message>
    <message>
        <source>Hem Or Fringe Allowance - Centimetres:</source>
        <translation>Zugabe für Saum oder Fransen – Zentimeter:</translation>
    </message>
    <message>
        <source>Extra Length For Sampling - Inches:</source>
        <translation>Zugabe für Probeweben – Zoll:</translation>
    </message>
    <message>
        <source>Extra Length For Sampling - Centimetres:</source>
        <translation>Zugabe für Probeweben – Zentimeter:</translation>
    </message>
    <message>
        <source>Loom Waste - Inches:</source>
        <translation>Webverlust – Zoll:</translation>
    </message>
    <message>
        <source>Loom Waste - Centimetres:</source>
        <translation>Webverlust – Zentimeter:</translation>
    </message>
    <message>
        <source>Ends Per Inch (Sett):</source>
        <translation>Kettfäden pro Zoll (Kettdichte):</translation>
    </message>
    <message>
        <source>Ends Per Centimetre (Sett):</source>
        <translation>Kettfäden pro cm (Kettdichte):</translation>
    </message>
    <message>
        <source>Picks Per Inch:</source>
        <translation>Schüsse pro Zoll:</translation>
    </message>
    <message>
        <source>Picks Per Centimetre:</source>
        <translation>Schüsse pro cm:</translation>
    </message>
    <message>
        <source>Take-Up In Length - Percent:</source>
        <translation>Einarbeitung in der Länge – Prozent:</translation>
    </message>
    <message>
        <source>Shrinkage In Length - Percent:</source>
        <translation>Schrumpfung längs – Prozent:</translation>
    </message>
    <message>
        <source>Draw-In In Width - Percent:</source>
        <translation>Einsprung in der Breite – Prozent:</translation>
    </message>
    <message>
        <source>Shrinkage In Width - Percent:</source>
        <translation>Schrumpfung quer – Prozent:</translation>
    </message>
    <message>
        <source>Ends In One Warp Pattern Repeat:</source>
        <translation>Kettfäden in einem Kettrapport:</translation>
    </message>
    <message>
        <source>Take-Up:</source>
        <translation>Einarbeitung:</translation>
    </message>
    <message>
        <source>Shrinkage In Length:</source>
        <translation>Schrumpfung längs:</translation>
    </message>
    <message>
        <source>Draw-In:</source>
        <translation>Einsprung:</translation>
    </message>
    <message>
        <source>Shrinkage In Width:</source>
        <translation>Schrumpfung quer:</translation>
    </message>
    <message>
        <source>Plan From Finished Size</source>
        <translation>Vom Fertigmaß aus planen</translation>
    </message>
    <message>
        <source>The size of one finished piece; blank allowances and percentages count as 0</source>
        <translation>Die Maße eines fertigen Stücks; leere Zugaben und Prozentwerte zählen als 0</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Einheiten:</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Inches And Yards</source>
        <translation>Zoll und Yards</translation>
    </message>
    <message>
        <source>Centimetres And Metres</source>
        <translation>Zentimeter und Meter</translation>
    </message>
    <message>
        <source>Plan Figures</source>
        <translation>Geplante Werte</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Use These Figures</source>
        <translation>Diese Werte übernehmen</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Hauptmenü – bitte eine Auswahl treffen</translation>
    </message>
    <message>
        <source>Your Own Figures, From Finished Projects Like This Cloth</source>
        <translation>Ihre eigenen Werte aus fertigen Projekten wie diesem Stoff</translation>
    </message>
    <message>
        <source>Weave:</source>
        <translation>Bindung:</translation>
    </message>
    <message>
        <source>Weave</source>
        <translation>Bindung</translation>
    </message>
    <message>
        <source>Main Warp Yarn:</source>
        <translation>Hauptkettgarn:</translation>
    </message>
    <message>
        <source>Main Warp Yarn</source>
        <translation>Hauptkettgarn</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Any Yarn</source>
        <translation>Jedes Garn</translation>
    </message>
    <message>
        <source>Not yet: no two finished projects like this one measured it</source>
        <translation>Noch nicht: Keine zwei fertigen Projekte wie dieses haben es gemessen</translation>
    </message>
    <message>
        <source>Use %1</source>
        <extracomment>the name a screen reader gives the button: &quot;Use&quot; and the figure it puts in the box</extracomment>
        <translation>%1 übernehmen</translation>
    </message>
    <message>
        <source>Using These Figures Starts A New Fabric, Which Clears The Weft And Warp Yarns Of The Design On Hand.
Do You Want To Start A New Fabric?</source>
        <translation>Mit diesen Werten beginnt ein neuer Stoff; die Schuss- und Kettgarne des jetzigen Entwurfs werden dabei entfernt.
Möchten Sie einen neuen Stoff beginnen?</translation>
    </message>
    <message>
        <source>Start A New Fabric?</source>
        <translation>Neuen Stoff beginnen?</translation>
    </message>
</context>
<context>
    <name>carvolin::ProjectRecordWindow</name>
    <message>
        <source>Planned</source>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>Planned:</source>
        <translation>Geplant:</translation>
    </message>
    <message>
        <source>Warped</source>
        <translation>Geschärt</translation>
    </message>
    <message>
        <source>Warped:</source>
        <translation>Geschärt:</translation>
    </message>
    <message>
        <source>Off The Loom</source>
        <translation>Abgenommen</translation>
    </message>
    <message>
        <source>Off The Loom:</source>
        <translation>Abgenommen:</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Finished:</source>
        <translation>Fertig:</translation>
    </message>
    <message>
        <source>Project Record - %1</source>
        <translation>Projektprotokoll – %1</translation>
    </message>
    <message>
        <source>The Cloth</source>
        <translation>Der Stoff</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Weave:</source>
        <translation>&amp;Bindung:</translation>
    </message>
    <message>
        <source>yyyy-mm-dd</source>
        <extracomment>how a date is typed in the box: year, month, day in digits</extracomment>
        <translation>jjjj-mm-tt</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Today: %1</source>
        <extracomment>the name a screen reader gives the Today button beside a date box</extracomment>
        <translation>Heute: %1</translation>
    </message>
    <message>
        <source>The Plan</source>
        <translation>Der Plan</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Gemessen</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>a measurement box&apos;s label: its caption and a colon</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>What Really Happened</source>
        <translation>Wie es wirklich kam</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Verlust</translation>
    </message>
    <message>
        <source>Real</source>
        <translation>Tatsächlich</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Yarns - %1</source>
        <translation>Garne – %1</translation>
    </message>
    <message>
        <source>Yarns</source>
        <translation>Garne</translation>
    </message>
    <message>
        <source>Yarn</source>
        <translation>Garn</translation>
    </message>
    <message>
        <source>In</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Bill Asked</source>
        <translation>Laut Materialliste</translation>
    </message>
    <message>
        <source>Set Aside</source>
        <translation>Zurückgelegt</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Übrig</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Verbraucht</translation>
    </message>
    <message>
        <source>Used - Asked</source>
        <translation>Abweichung</translation>
    </message>
    <message>
        <source>Type what you set aside for the cloth (the bill&apos;s figure when blank) and what was left after weaving</source>
        <translation>Tragen Sie ein, was Sie für den Stoff zurückgelegt haben (leer: der Wert der Materialliste) und was nach dem Weben übrig blieb</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Double-click a photo (or press Enter) to see it full size</source>
        <translation>Ein Foto doppelklicken (oder Enter drücken), um es in voller Größe zu sehen</translation>
    </message>
    <message>
        <source>&amp;Add Photo…</source>
        <translation>Foto &amp;hinzufügen…</translation>
    </message>
    <message>
        <source>Remove Photo</source>
        <translation>Foto entfernen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Print Project Sheet…</source>
        <translation>Projektblatt &amp;drucken…</translation>
    </message>
    <message>
        <source>Save Sheet As P&amp;DF…</source>
        <translation>Blatt als &amp;PDF speichern…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Kette</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Schuss</translation>
    </message>
    <message>
        <source>Please Give The Project A Name</source>
        <translation>Bitte dem Projekt einen Namen geben</translation>
    </message>
    <message>
        <source>The Date %1 Must Be Written Like 2027-01-31 - &quot;%2&quot; Was Not Stored</source>
        <translation>Das Datum %1 muss wie 2027-01-31 geschrieben werden – „%2“ wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>The Project Record Could Not Be Saved In The Yarn Bank (%1) - Your Figures Are Still In The Window</source>
        <translation>Das Projektprotokoll konnte nicht in der Garnbank gespeichert werden (%1) – Ihre Werte stehen noch im Fenster</translation>
    </message>
    <message>
        <source>The Photos Of This Project Cannot Be Read (%1)</source>
        <translation>Die Fotos dieses Projekts können nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>Photo %1</source>
        <translation>Foto %1</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 Pixel</translation>
    </message>
    <message>
        <source>Add A Photo Of The Cloth</source>
        <translation>Foto des Stoffes hinzufügen</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png)</source>
        <translation>Fotos (*.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The File %1 Cannot Be Read (%2), So No Photo Was Added</source>
        <translation>Die Datei %1 kann nicht gelesen werden (%2), daher wurde kein Foto hinzugefügt</translation>
    </message>
    <message>
        <source>The Photo Could Not Be Kept In The Yarn Bank (%1)</source>
        <translation>Das Foto konnte nicht in der Garnbank gespeichert werden (%1)</translation>
    </message>
    <message>
        <source>Remove Photo %1 From This Project?</source>
        <translation>Foto %1 aus diesem Projekt entfernen?</translation>
    </message>
    <message>
        <source>The Photo Could Not Be Removed (%1)</source>
        <translation>Das Foto konnte nicht entfernt werden (%1)</translation>
    </message>
    <message>
        <source>%1 - Photo %2</source>
        <translation>%1 – Foto %2</translation>
    </message>
    <message>
        <source>Project Sheet</source>
        <translation>Projektblatt</translation>
    </message>
    <message>
        <source>Save Project Sheet As PDF</source>
        <translation>Projektblatt als PDF speichern</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Please Save The Design First: Its Project Record Is Kept With The Design&apos;s File</source>
        <translation>Bitte zuerst den Entwurf speichern: Sein Projektprotokoll gehört zur Datei des Entwurfs</translation>
    </message>
    <message>
        <source>Project Records Are Kept In The Yarn Bank, Which Is Not Open - Please Choose Yarn Bank Location In The File Menu</source>
        <translation>Projektprotokolle werden in der Garnbank aufbewahrt, die nicht geöffnet ist – bitte im Menü Datei „Speicherort der Garnbank“ wählen</translation>
    </message>
    <message>
        <source>The Project Records Cannot Be Read From The Yarn Bank (%1)</source>
        <translation>Die Projektprotokolle können nicht aus der Garnbank gelesen werden (%1)</translation>
    </message>
</context>
<context>
    <name>carvolin::ProjectsWindow</name>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>Su&amp;chen:</translation>
    </message>
    <message>
        <source>Words of a name, a stage, a weave, a yarn or the notes</source>
        <translation>Wörter aus Name, Stand, Bindung, Garn oder Notizen</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>Warped</source>
        <translation>Geschärt</translation>
    </message>
    <message>
        <source>Off The Loom</source>
        <translation>Abgenommen</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Main Yarns</source>
        <translation>Hauptgarne</translation>
    </message>
    <message>
        <source>&amp;Open Record</source>
        <translation>Protokoll ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open &amp;Design</source>
        <translation>&amp;Entwurf öffnen</translation>
    </message>
    <message>
        <source>D&amp;elete…</source>
        <translation>&amp;Löschen…</translation>
    </message>
    <message>
        <source>&amp;Undo Delete</source>
        <translation>Löschen &amp;rückgängig</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>The Project Records Cannot Be Read From The Yarn Bank (%1)</source>
        <translation>Die Projektprotokolle können nicht aus der Garnbank gelesen werden (%1)</translation>
    </message>
    <message>
        <source>The first photo of %1</source>
        <translation>Das erste Foto von %1</translation>
    </message>
    <message>
        <source>The Design Of %1 Can No Longer Be Found:
%2
Use Read File To Look For It Elsewhere.</source>
        <translation>Der Entwurf von %1 ist nicht mehr zu finden:
%2
Mit „Datei öffnen“ können Sie an anderer Stelle danach suchen.</translation>
    </message>
    <message>
        <source>Delete The Project Record %1 With Its Measurements, Notes And Photos?
Undo Delete Puts It Back Until This Window Is Closed.</source>
        <translation>Das Projektprotokoll %1 mit seinen Messwerten, Notizen und Fotos löschen?
„Löschen rückgängig“ holt es zurück, solange dieses Fenster offen ist.</translation>
    </message>
    <message>
        <source>Delete Project?</source>
        <translation>Projekt löschen?</translation>
    </message>
    <message>
        <source>The Project Could Not Be Deleted (%1)</source>
        <translation>Das Projekt konnte nicht gelöscht werden (%1)</translation>
    </message>
    <message>
        <source>The Project Could Not Be Put Back (%1)</source>
        <translation>Das Projekt konnte nicht zurückgeholt werden (%1)</translation>
    </message>
    <message>
        <source>Project Records Are Kept In The Yarn Bank, Which Is Not Open - Please Choose Yarn Bank Location In The File Menu</source>
        <translation>Projektprotokolle werden in der Garnbank aufbewahrt, die nicht geöffnet ist – bitte im Menü Datei „Speicherort der Garnbank“ wählen</translation>
    </message>
    <message>
        <source>Pro&amp;ject Record…</source>
        <translation>Pro&amp;jektprotokoll…</translation>
    </message>
    <message>
        <source>Pr&amp;ojects…</source>
        <translation>Projek&amp;te…</translation>
    </message>
</context>
<context>
    <name>carvolin::RecordNavigator</name>
    <message>
        <source>No yarn database has been chosen.</source>
        <translation>Es wurde keine Garnbank gewählt.</translation>
    </message>
    <message>
        <source>Yarn Description</source>
        <translation>Garnbeschreibung</translation>
    </message>
    <message>
        <source>Yield</source>
        <translation>Lauflänge</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Fiber Contents</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Lieferant</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>SupplierName</source>
        <translation>Lieferantenname</translation>
    </message>
    <message>
        <source>ContactName</source>
        <translation>Ansprechpartner</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>StateOrProvince</source>
        <translation>Bundesland</translation>
    </message>
    <message>
        <source>PostalCode</source>
        <translation>Postleitzahl</translation>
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
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Web URL  www</source>
        <translation>Webadresse</translation>
    </message>
    <message>
        <source>The yarn database is not open, so no yarn can be added.</source>
        <translation>Die Garnbank ist nicht geöffnet, daher kann kein Garn hinzugefügt werden.</translation>
    </message>
    <message>
        <source>The yarn database is not open, so no supplier can be added.</source>
        <translation>Die Garnbank ist nicht geöffnet, daher kann kein Lieferant hinzugefügt werden.</translation>
    </message>
    <message>
        <source>The %1 is too long: at most %2 characters fit, and it has %3.</source>
        <translation>„%1“ ist zu lang: Höchstens %2 Zeichen passen, es sind %3.</translation>
    </message>
    <message>
        <source>The yield (yards per pound) must be a number, such as 3360; &quot;%1&quot; is not a number.</source>
        <translation>Die Lauflänge (Yards pro Pfund) muss eine Zahl sein, etwa 3360; „%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>The yield (yards per pound) %1 is too big; it can be at most %2.</source>
        <translation>Die Lauflänge (Yards pro Pfund) %1 ist zu groß; sie kann höchstens %2 sein.</translation>
    </message>
    <message>
        <source>The cost per pound %1 is too big to keep.</source>
        <translation>Der Preis pro Pfund %1 ist zu groß zum Speichern.</translation>
    </message>
    <message>
        <source>The cost per pound must be an amount of money, such as 18.50; &quot;%1&quot; is not a number.</source>
        <translation>Der Preis pro Pfund muss ein Geldbetrag sein, etwa 18,50; „%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>The Yield - Yards/Pound Box Is Empty.
Every Figure Of A Yarn Needs Its Yield: Type The Yards Per Pound (Such As 3360), Or Double-Click The Box To Work It Out With The Converter, Then Save Again.</source>
        <translation>Das Feld „Lauflänge – yd/lb“ ist leer.
Jeder Wert eines Garns braucht seine Lauflänge: Tippen Sie die Yards pro Pfund ein (etwa 3360) oder doppelklicken Sie auf das Feld, um sie mit dem Umrechner zu ermitteln, und speichern Sie dann noch einmal.</translation>
    </message>
    <message>
        <source>The yarn bank is full: yarn numbers cannot go past %1, so the yarn has not been saved.</source>
        <translation>Die Garnbank ist voll: Die Nummern der Garne können nicht über %1 hinausgehen, daher wurde das Garn nicht gespeichert.</translation>
    </message>
    <message>
        <source>Press Save/Update Again To Store Yours Over Theirs, Or Cancel To Keep Theirs.</source>
        <translation>Drücken Sie noch einmal „Speichern“, um Ihre Fassung über die andere zu speichern, oder „Abbrechen“, um die andere zu behalten.</translation>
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
        <translation>Jemand anderes hat dieses Garn geändert, seit Sie es gelesen haben, daher wurde nichts gelöscht.

Die Werte jetzt:
%1

Was Sie getippt haben, steht noch auf dem Bildschirm. %2</translation>
    </message>
    <message>
        <source>Someone Else Changed This Yarn Since You Read It, So Nothing Was Saved.

Their Values Now:
%1

What You Typed Is Still On Screen. %2</source>
        <translation>Jemand anderes hat dieses Garn geändert, seit Sie es gelesen haben, daher wurde nichts gespeichert.

Die Werte jetzt:
%1

Was Sie getippt haben, steht noch auf dem Bildschirm. %2</translation>
    </message>
    <message>
        <source>Someone Else Changed This Supplier Since You Read It, So Nothing Was Deleted.

Their Values Now:
%1

What You Typed Is Still On Screen. %2</source>
        <translation>Jemand anderes hat diesen Lieferanten geändert, seit Sie ihn gelesen haben, daher wurde nichts gelöscht.

Die Werte jetzt:
%1

Was Sie getippt haben, steht noch auf dem Bildschirm. %2</translation>
    </message>
    <message>
        <source>Someone Else Changed This Supplier Since You Read It, So Nothing Was Saved.

Their Values Now:
%1

What You Typed Is Still On Screen. %2</source>
        <translation>Jemand anderes hat diesen Lieferanten geändert, seit Sie ihn gelesen haben, daher wurde nichts gespeichert.

Die Werte jetzt:
%1

Was Sie getippt haben, steht noch auf dem Bildschirm. %2</translation>
    </message>
    <message>
        <source>Someone Else Deleted This Yarn From The Yarn Bank, So Nothing Was Saved.

What You Typed Is Still On Screen: Press Save/Update To Store It As A New Yarn, Or Cancel To Let It Go.</source>
        <translation>Jemand anderes hat dieses Garn aus der Garnbank gelöscht, daher wurde nichts gespeichert.

Was Sie getippt haben, steht noch auf dem Bildschirm: „Speichern“ legt es als neues Garn an, „Abbrechen“ verwirft es.</translation>
    </message>
    <message>
        <source>Someone Else Deleted This Supplier From The Yarn Bank, So Nothing Was Saved.

What You Typed Is Still On Screen: Press Save/Update To Store It As A New Supplier, Or Cancel To Let It Go.</source>
        <translation>Jemand anderes hat diesen Lieferanten aus der Garnbank gelöscht, daher wurde nichts gespeichert.

Was Sie getippt haben, steht noch auf dem Bildschirm: „Speichern“ legt ihn als neuen Lieferanten an, „Abbrechen“ verwirft ihn.</translation>
    </message>
    <message>
        <source>The Yarn Was Not Saved</source>
        <translation>Das Garn wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>The Supplier Was Not Saved</source>
        <translation>Der Lieferant wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>The Yarn Could Not Be Saved.</source>
        <translation>Das Garn konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The Supplier Could Not Be Saved.</source>
        <translation>Der Lieferant konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The yarn database is not open, so the yarn cannot be saved.</source>
        <translation>Die Garnbank ist nicht geöffnet, daher kann das Garn nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The yarn database is not open, so the supplier cannot be saved.</source>
        <translation>Die Garnbank ist nicht geöffnet, daher kann der Lieferant nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The Yarn Was Not Deleted</source>
        <translation>Das Garn wurde nicht gelöscht</translation>
    </message>
    <message>
        <source>The Supplier Was Not Deleted</source>
        <translation>Der Lieferant wurde nicht gelöscht</translation>
    </message>
    <message>
        <source>The Yarn Could Not Be Deleted.</source>
        <translation>Das Garn konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The Supplier Could Not Be Deleted.</source>
        <translation>Der Lieferant konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Someone Else Had Already Deleted This Yarn From The Yarn Bank.</source>
        <translation>Jemand anderes hatte dieses Garn schon aus der Garnbank gelöscht.</translation>
    </message>
    <message>
        <source>Someone Else Had Already Deleted This Supplier From The Yarn Bank.</source>
        <translation>Jemand anderes hatte diesen Lieferanten schon aus der Garnbank gelöscht.</translation>
    </message>
    <message>
        <source>Press Delete Again To Delete It As It Is Now.</source>
        <translation>Drücken Sie noch einmal „Löschen“, um es so zu löschen, wie es jetzt ist.</translation>
    </message>
</context>
<context>
    <name>carvolin::RecordPage</name>
    <message>
        <source>Add New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Save/UpDate</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Add New Yarn</source>
        <translation>Neues Garn hinzufügen</translation>
    </message>
    <message>
        <source>Save/Update</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Edit Yarn</source>
        <translation>Garn bearbeiten</translation>
    </message>
</context>
<context>
    <name>carvolin::StashWindow</name>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Save As P&amp;DF…</source>
        <translation>Als &amp;PDF speichern…</translation>
    </message>
    <message>
        <source>E&amp;xport CSV…</source>
        <translation>CSV e&amp;xportieren…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Save %1 As PDF</source>
        <translation>%1 als PDF speichern</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>%1 exportieren</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The %1</source>
        <extracomment>the list&apos;s file in a message, as &quot;The Shopping List Could Not Be Written To...&quot;</extracomment>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>carvolin::SupplierPage</name>
    <message>
        <source>Save Changes To This Supplier?
%1</source>
        <translation>Änderungen an diesem Lieferanten speichern?
%1</translation>
    </message>
    <message>
        <source>Delete This Supplier?
%1</source>
        <translation>Diesen Lieferanten löschen?
%1</translation>
    </message>
    <message>
        <source>Supplier Information</source>
        <translation>Angaben zum Lieferanten</translation>
    </message>
    <message>
        <source>Suppliers</source>
        <translation>Lieferanten</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Lieferant</translation>
    </message>
    <message>
        <source>Supplier number</source>
        <translation>Lieferantennummer</translation>
    </message>
    <message>
        <source>New Supplier</source>
        <translation>Neuer Lieferant</translation>
    </message>
    <message>
        <source>Supplier %1 of %2</source>
        <translation>Lieferant %1 von %2</translation>
    </message>
    <message>
        <source>No Supplier Shown</source>
        <translation>Kein Lieferant angezeigt</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Hauptmenü – bitte eine Auswahl treffen</translation>
    </message>
    <message>
        <source>Supplier:</source>
        <translation>Lieferant:</translation>
    </message>
    <message>
        <source>Contact:</source>
        <translation>Ansprechpartner:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>of an address: the state or province</extracomment>
        <translation>Bundesland:</translation>
    </message>
    <message>
        <source>Zip Code:</source>
        <translation>Postleitzahl:</translation>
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
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Web Site http://www.</source>
        <translation>Webadresse http://www.</translation>
    </message>
</context>
<context>
    <name>carvolin::WarpPage</name>
    <message>
        <source>Warp Form - Make Selection To Proceed</source>
        <translation>Kette – bitte eine Auswahl treffen</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Kette</translation>
    </message>
    <message>
        <source>Warp yarns</source>
        <translation>Kettgarne</translation>
    </message>
    <message>
        <source>YID</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Warp Pattern Repeat:</source>
        <translation>Kettrapport:</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>Rest:</translation>
    </message>
    <message>
        <source>Warp Ends:</source>
        <translation>Kettfäden:</translation>
    </message>
    <message>
        <source>Select Yarn</source>
        <translation>Garn wählen</translation>
    </message>
    <message>
        <source> Number Of      Warp Ends</source>
        <translation> Anzahl      Kettfäden</translation>
    </message>
    <message>
        <source>X</source>
        <extracomment>the multiplication sign between the ends and the number of repeats</extracomment>
        <translation>X</translation>
    </message>
    <message>
        <source>Number Of Repeats:</source>
        <translation>Anzahl Rapporte:</translation>
    </message>
    <message>
        <source>Extra Ends</source>
        <translation>Zusatzfäden</translation>
    </message>
    <message>
        <source>Add Yarn</source>
        <translation>Garn hinzufügen</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Schuss</translation>
    </message>
    <message>
        <source> Main</source>
        <translation> Hauptmenü</translation>
    </message>
    <message>
        <source>Save Fabric Construction</source>
        <translation>Stoffaufbau speichern</translation>
    </message>
    <message>
        <source> List Of Materials</source>
        <translation> Materialliste</translation>
    </message>
    <message>
        <source>Fabric Preview</source>
        <translation>Stoffvorschau</translation>
    </message>
    <message>
        <source>Warp To Wind - Yards:</source>
        <translation>Schärlänge – Yards:</translation>
    </message>
    <message>
        <source>Total Ends:</source>
        <translation>Kettfadenzahl:</translation>
    </message>
    <message>
        <source>Sett - Ends Per Inch:</source>
        <translation>Kettdichte – Fäden/Zoll:</translation>
    </message>
    <message>
        <source>Enter Weft Information</source>
        <translation>Schuss eingeben</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Hauptmenü – bitte eine Auswahl treffen</translation>
    </message>
    <message>
        <source>Warp To Wind - %1:</source>
        <translation>Schärlänge – %1:</translation>
    </message>
    <message>
        <source>Sett - Ends Per cm:</source>
        <translation>Kettdichte – Fäden/cm:</translation>
    </message>
</context>
<context>
    <name>carvolin::WeftPage</name>
    <message>
        <source>Enter Weft Information</source>
        <translation>Schuss eingeben</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Schuss</translation>
    </message>
    <message>
        <source>Weft yarns</source>
        <translation>Schussgarne</translation>
    </message>
    <message>
        <source>Reed Width:</source>
        <translation>Blattbreite:</translation>
    </message>
    <message>
        <source>Weft Repeat:</source>
        <translation>Schussrapport:</translation>
    </message>
    <message>
        <source>Shots/inch:</source>
        <translation>Schüsse/Zoll:</translation>
    </message>
    <message>
        <source>Change Reed Width</source>
        <translation>Blattbreite ändern</translation>
    </message>
    <message>
        <source>Change Weft Repeat</source>
        <translation>Schussrapport ändern</translation>
    </message>
    <message>
        <source>Change Weft Shots/Inch</source>
        <translation>Schüsse/Zoll ändern</translation>
    </message>
    <message>
        <source>Select Yarn</source>
        <translation>Garn wählen</translation>
    </message>
    <message>
        <source> Shots/Repeat</source>
        <translation> Schusszahl</translation>
    </message>
    <message>
        <source>Add Yarn</source>
        <translation>Garn hinzufügen</translation>
    </message>
    <message>
        <source> List Of Materials</source>
        <translation> Materialliste</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Kette</translation>
    </message>
    <message>
        <source> Main</source>
        <translation> Hauptmenü</translation>
    </message>
    <message>
        <source>Fabric Preview</source>
        <translation>Stoffvorschau</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Hauptmenü – bitte eine Auswahl treffen</translation>
    </message>
    <message>
        <source>Bill Of Material Form - Make Selection To Proceed</source>
        <translation>Materialliste – bitte eine Auswahl treffen</translation>
    </message>
    <message>
        <source>Reed Width - cm:</source>
        <translation>Blattbreite – cm:</translation>
    </message>
    <message>
        <source>Shots/cm:</source>
        <translation>Schüsse/cm:</translation>
    </message>
    <message>
        <source>Change Weft Shots/cm</source>
        <translation>Schüsse/cm ändern</translation>
    </message>
    <message>
        <source>Warp Form - Make Selection To Proceed</source>
        <translation>Kette – bitte eine Auswahl treffen</translation>
    </message>
</context>
<context>
    <name>carvolin::YarnBankLocationDialog</name>
    <message>
        <source>Yarn Bank Location</source>
        <translation>Speicherort der Garnbank</translation>
    </message>
    <message>
        <source>Where do the yarns and suppliers live?</source>
        <translation>Wo sind die Garne und Lieferanten gespeichert?</translation>
    </message>
    <message>
        <source>This &amp;computer</source>
        <translation>&amp;Dieser Computer</translation>
    </message>
    <message>
        <source>A &amp;shared server</source>
        <translation>Ein &amp;gemeinsamer Server</translation>
    </message>
    <message>
        <source>Shared server</source>
        <translation>Gemeinsamer Server</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>Daten&amp;bank:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>Ben&amp;utzername:</translation>
    </message>
    <message>
        <source>&amp;TLS:</source>
        <extracomment>the encryption of the connection to the server</extracomment>
        <translation>&amp;TLS:</translation>
    </message>
    <message>
        <source>The password comes from ~/.pgpass, or is asked for once.</source>
        <translation>Das Passwort kommt aus ~/.pgpass oder wird einmal abgefragt.</translation>
    </message>
    <message>
        <source>Test Co&amp;nnection</source>
        <translation>&amp;Verbindung testen</translation>
    </message>
    <message>
        <source>Copy This Computer&apos;s Yarn Bank To The Server</source>
        <translation>Garnbank dieses Computers auf den Server kopieren</translation>
    </message>
    <message>
        <source>&amp;Use This Yarn Bank</source>
        <translation>Diese Garnbank ver&amp;wenden</translation>
    </message>
    <message>
        <source>Please Fill In The Host Box With The Shared Server&apos;s Host.</source>
        <translation>Bitte im Feld Host den Host des gemeinsamen Servers eintragen.</translation>
    </message>
    <message>
        <source>Please Fill In The Database Box With The Shared Server&apos;s Database.</source>
        <translation>Bitte im Feld Datenbank die Datenbank des gemeinsamen Servers eintragen.</translation>
    </message>
    <message>
        <source>Please Fill In The User Name Box With The Shared Server&apos;s User Name.</source>
        <translation>Bitte im Feld Benutzername den Benutzernamen für den gemeinsamen Server eintragen.</translation>
    </message>
    <message>
        <source>The Host, Database Or User Name Holds A Character A Server Address Cannot Carry; Please Check Them.</source>
        <translation>Host, Datenbank oder Benutzername enthalten ein Zeichen, das in einer Serveradresse nicht stehen kann; bitte prüfen.</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <source>The Server Answered. The Database %1 Is Empty: The Yarn Bank&apos;s Tables Will Be Made When You Use It, And This Computer&apos;s Yarns Can Then Be Copied Into It.</source>
        <translation>Der Server hat geantwortet. Die Datenbank %1 ist leer: Die Tabellen der Garnbank werden angelegt, wenn Sie sie verwenden; dann lassen sich die Garne dieses Computers hineinkopieren.</translation>
    </message>
    <message>
        <source>The Server Answered. The Database %1 Holds A Yarn Bank Of %2 Yarns.</source>
        <translation>Der Server hat geantwortet. Die Datenbank %1 enthält eine Garnbank mit %2 Garnen.</translation>
    </message>
    <message>
        <source>The Server Answered. The Database %1 Holds A Yarn Bank.</source>
        <translation>Der Server hat geantwortet. Die Datenbank %1 enthält eine Garnbank.</translation>
    </message>
    <message>
        <source>Copy Every Yarn And Supplier Of This Computer&apos;s Yarn Bank
%1
To The Database %2 On %3?</source>
        <translation>Alle Garne und Lieferanten der Garnbank dieses Computers
%1
in die Datenbank %2 auf %3 kopieren?</translation>
    </message>
    <message>
        <source>Copy Yarn Bank</source>
        <translation>Garnbank kopieren</translation>
    </message>
    <message>
        <source>The Project Records Could Not Be Copied (%1); They Are Still In This Computer&apos;s Yarn Bank.</source>
        <translation>Die Projektprotokolle konnten nicht kopiert werden (%1); sie sind weiterhin in der Garnbank dieses Computers.</translation>
    </message>
    <message>
        <source>%1 Project Records Were Copied With Their Photos.</source>
        <translation>%1 Projektprotokolle wurden mit ihren Fotos kopiert.</translation>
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
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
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
        <translation>Lauflänge – yd/lb</translation>
    </message>
    <message>
        <source>Cost Per Pound</source>
        <translation>Preis pro Pfund</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Lieferant</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Press Enter To Store Yours Over Theirs, Or Esc To Keep Theirs.</source>
        <translation>Enter drücken, um Ihre Fassung über die andere zu speichern, oder Esc, um die andere zu behalten.</translation>
    </message>
    <message>
        <source>Someone Else Deleted This Yarn From The Yarn Bank, So Nothing Was Saved.</source>
        <translation>Jemand anderes hat dieses Garn aus der Garnbank gelöscht, daher wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>This Yarn Could Not Be Found In The Yarn Bank Table.</source>
        <translation>Dieses Garn wurde in der Tabelle der Garnbank nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>carvolin::YarnBankPage</name>
    <message>
        <source>Save Changes To This Yarn?
%1</source>
        <translation>Änderungen an diesem Garn speichern?
%1</translation>
    </message>
    <message>
        <source>Delete This Yarn?
%1</source>
        <translation>Dieses Garn löschen?
%1</translation>
    </message>
    <message>
        <source>Yarn Information</source>
        <translation>Angaben zum Garn</translation>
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
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Colour swatch</source>
        <translation>Farbmuster</translation>
    </message>
    <message>
        <source>Fiber Contents:</source>
        <translation>Material:</translation>
    </message>
    <message>
        <source>Yield - Yards/Pound:</source>
        <translation>Lauflänge – yd/lb:</translation>
    </message>
    <message>
        <source>Cost Per Pound:</source>
        <translation>Preis pro Pfund:</translation>
    </message>
    <message>
        <source>Supplier:</source>
        <translation>Lieferant:</translation>
    </message>
    <message>
        <source>Select Supplier:</source>
        <translation>Lieferant wählen:</translation>
    </message>
    <message>
        <source>Put-Up:</source>
        <translation>Aufmachung:</translation>
    </message>
    <message>
        <source>like 250 g cone</source>
        <extracomment>&quot;250 g cone&quot; is typed as shown: the box takes the words cone, skein and tube</extracomment>
        <translation>etwa 250 g cone</translation>
    </message>
    <message>
        <source>How the yarn is sold: the weight of one cone, skein or tube with its unit, like 250 g cone, 1 lb skein or 8 oz tube</source>
        <extracomment>the examples 250 g cone, 1 lb skein and 8 oz tube are typed as shown: the box takes these words</extracomment>
        <translation>Wie das Garn verkauft wird: das Gewicht einer Kone, eines Strangs oder einer Hülse mit Einheit, eingegeben wie 250 g cone, 1 lb skein oder 8 oz tube</translation>
    </message>
    <message>
        <source>Yarn Number:</source>
        <translation>Nummer:</translation>
    </message>
    <message>
        <source>New Yarn</source>
        <translation>Neues Garn</translation>
    </message>
    <message>
        <source>Yarn %1 of %2</source>
        <translation>Garn %1 von %2</translation>
    </message>
    <message>
        <source>No Yarn Shown</source>
        <translation>Kein Garn angezeigt</translation>
    </message>
    <message>
        <source>Yarn Bank Table</source>
        <translation>Tabelle der Garnbank</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Hauptmenü – bitte eine Auswahl treffen</translation>
    </message>
    <message>
        <source>Damaged File - Read Only: The Yarns That Could Be Read</source>
        <translation>Beschädigte Datei – nur lesen: die Garne, die gelesen werden konnten</translation>
    </message>
    <message>
        <source>Yield - Metres/Kilogram:</source>
        <translation>Lauflänge – m/kg:</translation>
    </message>
    <message>
        <source>Cost Per Kilogram:</source>
        <translation>Preis pro Kilogramm:</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>a box&apos;s caption followed by the colon that ends every caption of the page</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>The yarn database is not open, so no yarn can be added.</source>
        <translation>Die Garnbank ist nicht geöffnet, daher kann kein Garn hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Check The Figure</source>
        <translation>Zahl prüfen</translation>
    </message>
    <message>
        <source>The Yarn Was Saved But Its Colour Swatch Could Not Be Stored (%1) - Please Choose The Colour Again And Save</source>
        <translation>Das Garn wurde gespeichert, sein Farbmuster aber nicht (%1) – bitte die Farbe noch einmal wählen und speichern</translation>
    </message>
    <message>
        <source>No swatch chosen; %1 is guessed from the colour&apos;s name</source>
        <translation>Kein Farbmuster gewählt; %1 ist aus dem Farbnamen geschätzt</translation>
    </message>
    <message>
        <source>Swatch %1</source>
        <translation>Farbmuster %1</translation>
    </message>
    <message>
        <source>%1. Click, or press Enter or Space, to choose the yarn&apos;s colour (Alt+O).</source>
        <extracomment>%1 is what the swatch shows, a whole phrase such as &quot;Swatch #1f3a93&quot;</extracomment>
        <translation>%1. Klicken oder Enter bzw. Leertaste drücken, um die Farbe des Garns zu wählen (Alt+O).</translation>
    </message>
    <message>
        <source>Counted %1</source>
        <translation>Gezählt am %1</translation>
    </message>
    <message>
        <source>The Put-Up Could Not Be Stored (%1) - Please Type It Again</source>
        <translation>Die Aufmachung konnte nicht gespeichert werden (%1) – bitte noch einmal eingeben</translation>
    </message>
    <message>
        <source>Please Add Or Choose A Yarn Before Choosing Its Colour</source>
        <translation>Bitte erst ein Garn hinzufügen oder wählen, dann seine Farbe</translation>
    </message>
    <message>
        <source>Yarn Colour</source>
        <translation>Garnfarbe</translation>
    </message>
    <message>
        <source>This yarn is no longer in the yarn bank.</source>
        <translation>Dieses Garn ist nicht mehr in der Garnbank.</translation>
    </message>
</context>
<context>
    <name>carvolin::YarnBankTableWindow</name>
    <message>
        <source>Yarn Bank Table</source>
        <translation>Tabelle der Garnbank</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Words of the yarn, such as navy cotton 5/2</source>
        <translation>Wörter zum Garn, etwa marine Baumwolle 5/2</translation>
    </message>
    <message>
        <source>Yarns</source>
        <translation>Garne</translation>
    </message>
    <message>
        <source>Check The Figure</source>
        <translation>Zahl prüfen</translation>
    </message>
    <message>
        <source>%1 yarns</source>
        <translation>%1 Garne</translation>
    </message>
    <message>
        <source>%1 yarns so far</source>
        <translation>bisher %1 Garne</translation>
    </message>
    <message>
        <source>%1 of %2 yarns found</source>
        <translation>%1 von %2 Garnen gefunden</translation>
    </message>
    <message>
        <source>%1 of %2 yarns found so far</source>
        <translation>bisher %1 von %2 Garnen gefunden</translation>
    </message>
    <message>
        <source>&amp;Sort By %1</source>
        <extracomment>%1 is a column heading of the yarn bank table</extracomment>
        <translation>Nach %1 &amp;sortieren</translation>
    </message>
    <message>
        <source>Sort By %1, &amp;Reversed</source>
        <extracomment>%1 is a column heading of the yarn bank table</extracomment>
        <translation>Nach %1 sortieren, &amp;umgekehrt</translation>
    </message>
    <message>
        <source>Save Changes To This Yarn?
%1</source>
        <translation>Änderungen an diesem Garn speichern?
%1</translation>
    </message>
</context>
<context>
    <name>carvolin::YarnListPage</name>
    <message>
        <source>Other Pages</source>
        <translation>Andere Seiten</translation>
    </message>
</context>
<context>
    <name>carvolin::YarnUnitsProxy</name>
    <message>
        <source>Yield - Metres/Kilogram</source>
        <translation>Lauflänge – m/kg</translation>
    </message>
    <message>
        <source>Cost Per Kilogram</source>
        <translation>Preis pro Kilogramm</translation>
    </message>
    <message>
        <source>The yield (metres per kilogram) must be a number, such as 6773; &quot;%1&quot; is not a number.</source>
        <translation>Die Lauflänge (Meter pro Kilogramm) muss eine Zahl sein, etwa 6773; „%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>The yield (metres per kilogram) %1 is too big; it can be at most %2.</source>
        <translation>Die Lauflänge (Meter pro Kilogramm) %1 ist zu groß; sie kann höchstens %2 sein.</translation>
    </message>
    <message>
        <source>The cost per kilogram %1 is too big to keep.</source>
        <translation>Der Preis pro Kilogramm %1 ist zu groß zum Speichern.</translation>
    </message>
    <message>
        <source>The cost per kilogram must be an amount of money, such as 18.50; &quot;%1&quot; is not a number.</source>
        <translation>Der Preis pro Kilogramm muss ein Geldbetrag sein, etwa 18,50; „%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>The Yield - Metres/Kilogram Box Is Empty.
Every Figure Of A Yarn Needs Its Yield: Type The Metres Per Kilogram (Such As 6773), Or Double-Click The Box To Work It Out With The Converter, Then Save Again.</source>
        <translation>Das Feld „Lauflänge – m/kg“ ist leer.
Jeder Wert eines Garns braucht seine Lauflänge: Tippen Sie die Meter pro Kilogramm ein (etwa 6773) oder doppelklicken Sie auf das Feld, um sie mit dem Umrechner zu ermitteln, und speichern Sie dann noch einmal.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Use the shared yarn bank at a server, as postgresql://user@host:5432/database.</source>
        <translation>Die gemeinsame Garnbank auf einem Server verwenden, etwa postgresql://benutzer@host:5432/datenbank.</translation>
    </message>
    <message>
        <source>address</source>
        <extracomment>the value the --yarn-bank option takes, in the command-line help</extracomment>
        <translation>Adresse</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
Calcul du poids et du coût des fils pour le tissage à la main.

Carvolin est un logiciel libre&#xa0;: vous pouvez le redistribuer et/ou le modifier selon les termes de la Licence publique générale GNU, version 3 ou (à votre choix) toute version ultérieure (GPL-3.0-or-later). Il est fourni sans aucune garantie. Le texte complet de la licence se trouve dans le fichier LICENSE fourni avec le programme, et à l&apos;adresse https://www.gnu.org/licenses/gpl-3.0.html.

Construit avec&#xa0;:
Qt %2, GNU LGPL version 3 (LGPL-3.0-only)
SQLite, par le pilote SQL de Qt, domaine public
libcsv %3, GNU LGPL version 2.1 ou ultérieure (LGPL-2.1-or-later)</translation>
    </message>
</context>
<context>
    <name>ClothPicture</name>
    <message>
        <source>(guessed from its name)</source>
        <translation>(deviné d&apos;après son nom)</translation>
    </message>
    <message>
        <source>(the draft&apos;s own colour)</source>
        <translation>(la couleur propre à la mise en carte)</translation>
    </message>
    <message>
        <source>(no colour known)</source>
        <translation>(aucune couleur connue)</translation>
    </message>
    <message>
        <source>There Are No Warp Or Weft Yarns Yet - Add Yarns On The Weft And Warp Pages To See The Cloth</source>
        <translation>Il n&apos;y a pas encore de fils de chaîne ni de trame - ajoutez des fils sur les pages Trame et Chaîne pour voir le tissu</translation>
    </message>
    <message>
        <source>There Are No Warp Yarns Yet - Add Yarns On The Warp Page To See The Cloth</source>
        <translation>Il n&apos;y a pas encore de fils de chaîne - ajoutez des fils sur la page Chaîne pour voir le tissu</translation>
    </message>
    <message>
        <source>There Are No Weft Yarns Yet - Add Yarns On The Weft Page To See The Cloth</source>
        <translation>Il n&apos;y a pas encore de fils de trame - ajoutez des fils sur la page Trame pour voir le tissu</translation>
    </message>
</context>
<context>
    <name>ClothThreads</name>
    <message>
        <source>Plain Weave</source>
        <translation>Toile</translation>
    </message>
    <message>
        <source>2/2 Twill</source>
        <translation>Sergé 2/2</translation>
    </message>
    <message>
        <source>3/1 Twill</source>
        <translation>Sergé 3/1</translation>
    </message>
    <message>
        <source>2/2 Basket</source>
        <translation>Natté 2/2</translation>
    </message>
    <message>
        <source>%1-Shaft Draft %2</source>
        <extracomment>the name of an untitled draft: %1 its number of shafts, %2 a code that tells drafts apart</extracomment>
        <translation>Mise en carte %2 à %1 lames</translation>
    </message>
</context>
<context>
    <name>Construction</name>
    <message>
        <source>Please Enter Warp Pattern Repeat</source>
        <translation>Veuillez saisir le rapport de chaîne</translation>
    </message>
    <message>
        <source>Please Enter Length Of Warp</source>
        <translation>Veuillez saisir la longueur de chaîne</translation>
    </message>
    <message>
        <source>Please Enter Warp Waste</source>
        <translation>Veuillez saisir la perte de chaîne</translation>
    </message>
    <message>
        <source>Please Enter Width of Yarn In Reed</source>
        <translation>Veuillez saisir la largeur au peigne</translation>
    </message>
    <message>
        <source>Please Enter Weft Yarns / %1</source>
        <translation>Veuillez saisir les duites / %1</translation>
    </message>
    <message>
        <source>Please Enter Pattern Repeat Of Weft</source>
        <translation>Veuillez saisir le rapport de trame</translation>
    </message>
    <message>
        <source>Please Enter A Number Of Repeats Of Warp Pattern From -32768 To 32767</source>
        <translation>Veuillez saisir un nombre de rapports de chaîne de -32768 à 32767</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Length Of Warp</source>
        <translation>Veuillez saisir une longueur de chaîne plus petite</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Warp Waste</source>
        <translation>Veuillez saisir une perte de chaîne plus petite</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Width of Yarn In Reed</source>
        <translation>Veuillez saisir une largeur au peigne plus petite</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Number Of Weft Yarns / %1</source>
        <translation>Veuillez saisir un nombre de duites / %1 plus petit</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Pattern Repeat Of Weft</source>
        <translation>Veuillez saisir un rapport de trame plus petit</translation>
    </message>
    <message>
        <source>Please Enter A Smaller Warp Pattern Repeat</source>
        <translation>Veuillez saisir un rapport de chaîne plus petit</translation>
    </message>
    <message>
        <source>Please Enter A Length Of Warp Other Than 0</source>
        <translation>Veuillez saisir une longueur de chaîne différente de 0</translation>
    </message>
    <message>
        <source>Please Enter A Pattern Repeat Of Weft Other Than 0</source>
        <translation>Veuillez saisir un rapport de trame différent de 0</translation>
    </message>
    <message>
        <source>Ends Per %1</source>
        <translation>fils par %1</translation>
    </message>
    <message>
        <source>Picks Per %1</source>
        <translation>duites par %1</translation>
    </message>
    <message>
        <source>%1 In The Reed</source>
        <translation>%1 au peigne</translation>
    </message>
    <message>
        <source>%1 Of Warp</source>
        <translation>%1 de chaîne</translation>
    </message>
    <message>
        <source>%1 %2: Is That Right?</source>
        <extracomment>%1 a figure, %2 what it measures (&quot;Picks Per Inch&quot;)</extracomment>
        <translation>%1 %2&#xa0;: est-ce exact&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CsvFormat</name>
    <message>
        <source>The CSV reader could not start.</source>
        <translation>Le lecteur CSV n&apos;a pas pu démarrer.</translation>
    </message>
    <message>
        <source>Line %1 Has A Quote Out Of Place. A Field With A Quote In It Must Be Wholly In Quotes, With Each Quote Inside Written Twice.</source>
        <translation>La ligne %1 contient un guillemet mal placé. Un champ qui contient un guillemet doit être entièrement entre guillemets, chaque guillemet intérieur étant écrit deux fois.</translation>
    </message>
    <message>
        <source>The Quote Opened On Line %1 Is Never Closed.</source>
        <translation>Le guillemet ouvert à la ligne %1 n&apos;est jamais fermé.</translation>
    </message>
</context>
<context>
    <name>CurrencyMenu</name>
    <message>
        <source>&amp;Currency</source>
        <translation>&amp;Devise</translation>
    </message>
    <message>
        <source>&amp;Other Sign…</source>
        <translation>&amp;Autre symbole…</translation>
    </message>
    <message>
        <source>The Sign Of Your Money, Up To 4 Characters (For Example zł, R$, NZ$):</source>
        <translation>Le symbole de votre monnaie, jusqu&apos;à 4 caractères (par exemple zł, R$, NZ$)&#xa0;:</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>&quot;%1&quot; Is Too Long For A Currency Sign - Please Use Up To 4 Characters</source>
        <translation>«&#xa0;%1&#xa0;» est trop long pour un symbole monétaire - veuillez utiliser au plus 4 caractères</translation>
    </message>
    <message>
        <source>&amp;As The System Sets It (%1)</source>
        <translation>&amp;Comme le système l&apos;indique (%1)</translation>
    </message>
</context>
<context>
    <name>DesignDocument</name>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Text Files(*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Batch Files (*.bat)</source>
        <translation>Fichiers de commandes (*.bat)</translation>
    </message>
    <message>
        <source>The Design Was Saved, But The Plan It Was Made From Could Not Be Written To %1 (%2).<byte value="xd"/>
Please Save The Design Again In Another Folder.</source>
        <translation>Le modèle a été enregistré, mais le plan d&apos;après lequel il a été fait n&apos;a pas pu être écrit dans %1 (%2).<byte value="xd"/>
Veuillez enregistrer de nouveau le modèle dans un autre dossier.</translation>
    </message>
</context>
<context>
    <name>DesignGrids</name>
    <message>
        <source>g/Metre</source>
        <translation>g/mètre</translation>
    </message>
    <message>
        <source>Lbs/Yard</source>
        <translation>Livres/yard</translation>
    </message>
    <message>
        <source>Yield m/kg</source>
        <translation>Métrage m/kg</translation>
    </message>
    <message>
        <source>Yield</source>
        <translation>Métrage</translation>
    </message>
    <message>
        <source>Yarn Description</source>
        <translation>Description du fil</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Shots/Repeat</source>
        <translation>Duites/rapport</translation>
    </message>
    <message>
        <source>YID</source>
        <extracomment>column heading: the yarn&apos;s number in the yarn bank</extracomment>
        <translation>N° fil</translation>
    </message>
    <message>
        <source>Ends/Repeat</source>
        <translation>Fils/rapport</translation>
    </message>
    <message>
        <source>Warp Ends</source>
        <translation>Fils de chaîne</translation>
    </message>
    <message>
        <source>Totals = </source>
        <translation>Totaux = </translation>
    </message>
</context>
<context>
    <name>DesignStyle</name>
    <message>
        <source>No yarn in the list holds every word typed. Esc brings the whole list back.</source>
        <translation>Aucun fil de la liste ne contient tous les mots saisis. Échap fait revenir toute la liste.</translation>
    </message>
</context>
<context>
    <name>DraftDesign</name>
    <message>
        <source>The Draft&apos;s Warp Has More Yarns Than The 30 A Design Can Hold</source>
        <translation>La chaîne de la mise en carte compte plus de fils différents que les 30 qu&apos;un modèle peut contenir</translation>
    </message>
    <message>
        <source>The Draft&apos;s Weft Has More Yarns Than The 30 A Design Can Hold</source>
        <translation>La trame de la mise en carte compte plus de fils différents que les 30 qu&apos;un modèle peut contenir</translation>
    </message>
    <message>
        <source>The Draft&apos;s Warp Has More Ends Than A Design Can Hold (32767)</source>
        <translation>La chaîne de la mise en carte a plus de fils de chaîne qu&apos;un modèle ne peut en contenir (32767)</translation>
    </message>
    <message>
        <source>The Draft&apos;s Weft Repeat Has More Picks Than A Design Can Hold (32767)</source>
        <translation>Le rapport de trame de la mise en carte a plus de duites qu&apos;un modèle ne peut en contenir (32767)</translation>
    </message>
    <message>
        <source>Closing End</source>
        <translation>Fil de fermeture</translation>
    </message>
    <message>
        <source>Extra Ends</source>
        <translation>Fils en plus</translation>
    </message>
</context>
<context>
    <name>DraftEditing</name>
    <message>
        <source>Choose The Ends To Work On First</source>
        <translation>Choisissez d&apos;abord les fils de chaîne à traiter</translation>
    </message>
    <message>
        <source>Choose The Picks To Work On First</source>
        <translation>Choisissez d&apos;abord les duites à traiter</translation>
    </message>
    <message>
        <source>A Draft Can Have At Most 100,000 Ends</source>
        <translation>Une mise en carte a au plus 100 000 fils de chaîne</translation>
    </message>
    <message>
        <source>A Draft Can Have At Most 100,000 Picks</source>
        <translation>Une mise en carte a au plus 100 000 duites</translation>
    </message>
    <message>
        <source>Put The Cursor Where The New Threads Go First</source>
        <translation>Placez d&apos;abord le curseur là où vont les nouveaux fils</translation>
    </message>
    <message>
        <source>Put The Cursor On The First Thread To Delete</source>
        <translation>Placez le curseur sur le premier fil à supprimer</translation>
    </message>
    <message>
        <source>A Draft Keeps At Least One End</source>
        <translation>Une mise en carte garde au moins un fil de chaîne</translation>
    </message>
    <message>
        <source>A Draft Keeps At Least One Pick</source>
        <translation>Une mise en carte garde au moins une duite</translation>
    </message>
    <message>
        <source>Repeat A Run At Least Once</source>
        <translation>Répétez une série au moins une fois</translation>
    </message>
    <message>
        <source>A Point Needs A Run Of At Least Three Threads</source>
        <translation>Une pointe demande une série d&apos;au moins trois fils</translation>
    </message>
    <message>
        <source>The Draft Has No Shafts</source>
        <translation>La mise en carte n&apos;a pas de lames</translation>
    </message>
    <message>
        <source>The Draft Has No Treadles</source>
        <translation>La mise en carte n&apos;a pas de pédales</translation>
    </message>
    <message>
        <source>Put The Cursor On The First Pick To Treadle</source>
        <translation>Placez le curseur sur la première duite de la marchure</translation>
    </message>
    <message>
        <source>Put The Cursor On The First Pick To Colour</source>
        <translation>Placez le curseur sur la première duite à colorer</translation>
    </message>
    <message>
        <source>Put The Cursor On The First End To Draw In</source>
        <translation>Placez le curseur sur le premier fil de chaîne à rentrer</translation>
    </message>
    <message>
        <source>The Liftplan Has More Than 64 Different Lifts: No Tie-Up Holds It</source>
        <translation>Le plan de levée a plus de 64 levées différentes&#xa0;: aucun attachage ne peut le contenir</translation>
    </message>
    <message>
        <source>A Draft Has 1 To 64 Shafts</source>
        <translation>Une mise en carte a de 1 à 64 lames</translation>
    </message>
    <message>
        <source>A Draft Has 1 To 64 Treadles</source>
        <translation>Une mise en carte a de 1 à 64 pédales</translation>
    </message>
    <message>
        <source>A Liftplan Has No Treadles: Change It To A Tie-Up First</source>
        <translation>Un plan de levée n&apos;a pas de pédales&#xa0;: changez-le d&apos;abord en attachage</translation>
    </message>
    <message>
        <source>Choose A Yarn To Paint With First</source>
        <translation>Choisissez d&apos;abord un fil avec lequel peindre</translation>
    </message>
</context>
<context>
    <name>DraftImport</name>
    <message>
        <source>Check The Figure</source>
        <translation>Vérifiez le nombre</translation>
    </message>
    <message>
        <source>Ends Per Centimetre</source>
        <translation>Fils au cm</translation>
    </message>
    <message>
        <source>Ends Per Inch</source>
        <translation>Fils au pouce</translation>
    </message>
    <message>
        <source>Picks Per Centimetre</source>
        <translation>Duites au cm</translation>
    </message>
    <message>
        <source>Picks Per Inch</source>
        <translation>Duites au pouce</translation>
    </message>
    <message>
        <source>The WIF File Does Not Give The %1 Of The Draft.<byte value="xd"/>
Please Enter The %1:</source>
        <translation>Le fichier WIF n&apos;indique pas la valeur «&#xa0;%1&#xa0;» de la mise en carte.<byte value="xd"/>
Veuillez saisir la valeur «&#xa0;%1&#xa0;»&#xa0;:</translation>
    </message>
    <message>
        <source>Import WIF</source>
        <translation>Importer un fichier WIF</translation>
    </message>
    <message>
        <source>The %1 Must Be A Number Above 0 And Up To 1000, Not &quot;%2&quot;.<byte value="xd"/>
Nothing Was Imported.</source>
        <translation>La valeur «&#xa0;%1&#xa0;» doit être un nombre supérieur à 0 et jusqu&apos;à 1000, et non «&#xa0;%2&#xa0;».<byte value="xd"/>
Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>WIF Files (*.wif)</source>
        <translation>Fichiers WIF (*.wif)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The File %1 Could Not Be Read (%2).</source>
        <translation>Le fichier %1 n&apos;a pas pu être lu (%2).</translation>
    </message>
    <message>
        <source>%1 Cannot Be Imported.<byte value="xd"/>
%2<byte value="xd"/>
Nothing Was Imported.</source>
        <translation>%1 ne peut pas être importé.<byte value="xd"/>
%2<byte value="xd"/>
Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>%1 Cannot Be Imported.<byte value="xd"/>
%2.<byte value="xd"/>
Nothing Was Imported.</source>
        <translation>%1 ne peut pas être importé.<byte value="xd"/>
%2.<byte value="xd"/>
Rien n&apos;a été importé.</translation>
    </message>
</context>
<context>
    <name>DraftPrint</name>
    <message>
        <source>%1 Shafts, Liftplan</source>
        <translation>%1 lames, plan de levée</translation>
    </message>
    <message>
        <source>%1 Shafts, %2 Treadles</source>
        <translation>%1 lames, %2 pédales</translation>
    </message>
    <message>
        <source>Rising Shed</source>
        <translation>Foule montante</translation>
    </message>
    <message>
        <source>Sinking Shed</source>
        <translation>Foule descendante</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Mise en carte</translation>
    </message>
    <message>
        <source> - %1 Ends, %2 Picks In The Repeat; %3; %4</source>
        <translation> - %1 fils de chaîne, %2 duites dans le rapport&#xa0;; %3&#xa0;; %4</translation>
    </message>
    <message>
        <source>Ends %1–%2, Picks %3–%4</source>
        <translation>Fils de chaîne %1–%2, duites %3–%4</translation>
    </message>
</context>
<context>
    <name>DraftYarns</name>
    <message>
        <source>Warp colour %1 (%2)</source>
        <translation>Couleur de chaîne %1 (%2)</translation>
    </message>
    <message>
        <source>Weft colour %1 (%2)</source>
        <translation>Couleur de trame %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ExchangeActions</name>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 Could Not Be Read From The Yarn Database (%2).</source>
        <translation>%1 n&apos;a pas pu être lue dans la base de données des fils (%2).</translation>
    </message>
    <message>
        <source>Row %1 (Line %2 Of The File): %3</source>
        <translation>Rangée %1 (ligne %2 du fichier)&#xa0;: %3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Rangée %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Cannot Be Used: %2</source>
        <translation>La base de données des fils %1 ne peut pas être utilisée&#xa0;: %2</translation>
    </message>
    <message>
        <source>&amp;Import Yarns…</source>
        <translation>&amp;Importer des fils…</translation>
    </message>
    <message>
        <source>Export &amp;Yarn Bank…</source>
        <translation>Exporter la &amp;banque de fils…</translation>
    </message>
    <message>
        <source>Export &amp;Suppliers…</source>
        <translation>Exporter les &amp;fournisseurs…</translation>
    </message>
    <message>
        <source>Export &amp;WIF…</source>
        <translation>Exporter en &amp;WIF…</translation>
    </message>
    <message>
        <source>Im&amp;port WIF…</source>
        <translation>Importer &amp;un WIF…</translation>
    </message>
    <message>
        <source>Export Yarn Bank</source>
        <translation>Exporter la banque de fils</translation>
    </message>
    <message>
        <source>The Yarn Bank</source>
        <extracomment>what could not be read or written, the subject of a sentence</extracomment>
        <translation>La banque de fils</translation>
    </message>
    <message>
        <source>Export Suppliers</source>
        <translation>Exporter les fournisseurs</translation>
    </message>
    <message>
        <source>The Supplier List</source>
        <extracomment>what could not be read or written, the subject of a sentence</extracomment>
        <translation>La liste des fournisseurs</translation>
    </message>
    <message>
        <source>Export Materials</source>
        <translation>Exporter la liste des matériaux</translation>
    </message>
    <message>
        <source>The List Of Materials</source>
        <extracomment>what could not be written, the subject of a sentence</extracomment>
        <translation>La liste des matériaux</translation>
    </message>
    <message>
        <source>Please Save Or Cancel The Yarn Or Supplier Being Edited Before Importing Yarns.</source>
        <translation>Veuillez enregistrer ou annuler le fil ou le fournisseur en cours de modification avant d&apos;importer des fils.</translation>
    </message>
    <message>
        <source>Import Yarns</source>
        <translation>Importer des fils</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The File %1 Could Not Be Read (%2).</source>
        <translation>Le fichier %1 n&apos;a pas pu être lu (%2).</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
%2<byte value="xd"/>
Nothing Was Imported.</source>
        <translation>%1<byte value="xd"/>
%2<byte value="xd"/>
Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>%1 Holds No Yarn That Can Be Imported.<byte value="xd"/>
%2</source>
        <translation>%1 ne contient aucun fil qui puisse être importé.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Every Yarn In %1 Is Already In The Yarn Bank.<byte value="xd"/>
Nothing Was Imported.</source>
        <translation>Tous les fils de %1 sont déjà dans la banque de fils.<byte value="xd"/>
Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Suppliers To Be Added To The Supplier List: %1.</source>
        <translation>Fournisseurs à ajouter à la liste des fournisseurs&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The File Is Not UTF-8 Text, So It Was Read As Windows-1252.</source>
        <translation>Le fichier n&apos;est pas du texte UTF-8&#xa0;: il a été lu comme du Windows-1252.</translation>
    </message>
    <message>
        <source>Columns Not Used: %1.</source>
        <translation>Colonnes non utilisées&#xa0;: %1.</translation>
    </message>
    <message>
        <source>… And %1 More, Listed Under Show Details.</source>
        <translation>… et %1 de plus, listées sous Afficher les détails.</translation>
    </message>
    <message>
        <source>Choose Import To Store Them, Or Cancel To Store Nothing.</source>
        <translation>Choisissez Importer pour les enregistrer, ou Annuler pour ne rien enregistrer.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>The Yarns Could Not Be Stored (%1).<byte value="xd"/>
Nothing Was Imported; The Yarn Bank Is As It Was.</source>
        <translation>Les fils n&apos;ont pas pu être enregistrés (%1).<byte value="xd"/>
Rien n&apos;a été importé&#xa0;; la banque de fils est restée telle quelle.</translation>
    </message>
    <message>
        <source>Export WIF</source>
        <translation>Exporter en WIF</translation>
    </message>
    <message>
        <source>WIF Files (*.wif)</source>
        <translation>Fichiers WIF (*.wif)</translation>
    </message>
    <message>
        <source>The WIF File</source>
        <extracomment>what could not be written, the subject of a sentence</extracomment>
        <translation>Le fichier WIF</translation>
    </message>
    <message>
        <source>A WIF File Needs Warp Ends And Weft Shots.<byte value="xd"/>
Please Add The Warp And Weft Yarns Of The Design, Then Export The WIF File.</source>
        <translation>Un fichier WIF demande des fils de chaîne et des duites.<byte value="xd"/>
Veuillez ajouter les fils de chaîne et de trame du modèle, puis exporter le fichier WIF.</translation>
    </message>
    <message numerus="yes">
        <source>%n Of The Yarns In This File Are Already In The Yarn Bank (Same Description, Color And Supplier).<byte value="xd"/>
Skip Them And Add Only The Others?</source>
        <translation>
            <numerusform>%n fil de ce fichier est déjà dans la banque de fils (même description, couleur et fournisseur).<byte value="xd"/>
Le passer et n&apos;ajouter que les autres&#xa0;?</numerusform>
            <numerusform>%n des fils de ce fichier sont déjà dans la banque de fils (même description, couleur et fournisseur).<byte value="xd"/>
Les passer et n&apos;ajouter que les autres&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Yarns From %1 Will Be Added To The Yarn Bank.</source>
        <translation>
            <numerusform>%n fil de %1 sera ajouté à la banque de fils.</numerusform>
            <numerusform>%n fils de %1 seront ajoutés à la banque de fils.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Yarns Already In The Yarn Bank Will Be Skipped.</source>
        <translation>
            <numerusform>%n fil déjà dans la banque de fils sera passé.</numerusform>
            <numerusform>%n fils déjà dans la banque de fils seront passés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Yarns Were Added To The Yarn Bank.</source>
        <translation>
            <numerusform>%n fil a été ajouté à la banque de fils.</numerusform>
            <numerusform>%n fils ont été ajoutés à la banque de fils.</numerusform>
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
        <translation>Les données du tissu n&apos;ont pas pu être enregistrées dans&#xa0;:
%1

%2

Tout fichier antérieur de ce nom est laissé tel quel et le modèle est toujours là - veuillez choisir un autre dossier ou nom de fichier et enregistrer de nouveau</translation>
    </message>
    <message>
        <source>The Fabric Data File Could Not Be Read:
%1

Line %2: %3

The Design On Show Has Not Been Changed - Please Choose A File Saved With &quot;Save Fabric Construction&quot;</source>
        <extracomment>%2 is the line&apos;s number, %3 what is wrong with it</extracomment>
        <translation>Le fichier de données du tissu n&apos;a pas pu être lu&#xa0;:
%1

Ligne %2&#xa0;: %3

Le modèle affiché n&apos;a pas été modifié - veuillez choisir un fichier enregistré avec «&#xa0;Enregistrer la construction du tissu&#xa0;»</translation>
    </message>
    <message>
        <source>The Fabric Data File Could Not Be Read:
%1

%2

The Design On Show Has Not Been Changed - Please Choose A File Saved With &quot;Save Fabric Construction&quot;</source>
        <translation>Le fichier de données du tissu n&apos;a pas pu être lu&#xa0;:
%1

%2

Le modèle affiché n&apos;a pas été modifié - veuillez choisir un fichier enregistré avec «&#xa0;Enregistrer la construction du tissu&#xa0;»</translation>
    </message>
</context>
<context>
    <name>FabricFileReader</name>
    <message>
        <source>the yarn ID of weft yarn %1</source>
        <translation>le numéro du fil de trame %1</translation>
    </message>
    <message>
        <source>the yarn ID of warp yarn %1</source>
        <translation>le numéro du fil de chaîne %1</translation>
    </message>
    <message>
        <source>the yield of weft yarn %1</source>
        <translation>le métrage du fil de trame %1</translation>
    </message>
    <message>
        <source>the yield of warp yarn %1</source>
        <translation>le métrage du fil de chaîne %1</translation>
    </message>
    <message>
        <source>the shots of weft yarn %1</source>
        <translation>les duites du fil de trame %1</translation>
    </message>
    <message>
        <source>the shots of warp yarn %1</source>
        <translation>les duites du fil de chaîne %1</translation>
    </message>
    <message>
        <source>the weight of weft yarn %1</source>
        <translation>le poids du fil de trame %1</translation>
    </message>
    <message>
        <source>the weight of warp yarn %1</source>
        <translation>le poids du fil de chaîne %1</translation>
    </message>
    <message>
        <source>the cost of weft yarn %1</source>
        <translation>le coût du fil de trame %1</translation>
    </message>
    <message>
        <source>the cost of warp yarn %1</source>
        <translation>le coût du fil de chaîne %1</translation>
    </message>
    <message>
        <source>the repeat ends of weft yarn %1</source>
        <translation>les fils par rapport du fil de trame %1</translation>
    </message>
    <message>
        <source>the repeat ends of warp yarn %1</source>
        <translation>les fils par rapport du fil de chaîne %1</translation>
    </message>
    <message>
        <source>%1 Is A WIF Draft, Not A Fabric Design - Use File &gt; Import WIF To Read It</source>
        <translation>%1 est une mise en carte WIF, pas un modèle de tissu - utilisez Fichier &gt; Importer un WIF pour la lire</translation>
    </message>
    <message>
        <source>%1 Is Not A Fabric Design</source>
        <translation>%1 n&apos;est pas un modèle de tissu</translation>
    </message>
    <message>
        <source>%1 Is Not A Number</source>
        <extracomment>%1 is the label the file gives the figure, as &quot;Reed Width&quot;</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>The value %1 given for %2 is out of the range this program can hold.</source>
        <extracomment>%2 names the figure, as &quot;the reed width&quot;</extracomment>
        <translation>La valeur %1 donnée pour %2 sort de la plage que ce programme peut contenir.</translation>
    </message>
    <message>
        <source>the reed width</source>
        <translation>la largeur au peigne</translation>
    </message>
    <message>
        <source>the picks per inch</source>
        <translation>les duites au pouce</translation>
    </message>
    <message>
        <source>the weft pattern repeat</source>
        <translation>le rapport de trame</translation>
    </message>
    <message>
        <source>the warp pattern repeat</source>
        <translation>le rapport de chaîne</translation>
    </message>
    <message>
        <source>the number of warp ends</source>
        <translation>le nombre de fils de chaîne</translation>
    </message>
    <message>
        <source>the warp length</source>
        <translation>la longueur de chaîne</translation>
    </message>
    <message>
        <source>the warp waste</source>
        <translation>la perte de chaîne</translation>
    </message>
    <message>
        <source>The value %1 given for the number of warp repeats is out of the range this program can hold (-32768 to 32767).</source>
        <translation>La valeur %1 donnée pour le nombre de rapports de chaîne sort de la plage que ce programme peut contenir (-32768 à 32767).</translation>
    </message>
    <message>
        <source>The file ends where the number of weft yarns should follow.</source>
        <translation>Le fichier se termine là où le nombre de fils de trame devrait suivre.</translation>
    </message>
    <message>
        <source>The file ends where the number of warp yarns should follow.</source>
        <translation>Le fichier se termine là où le nombre de fils de chaîne devrait suivre.</translation>
    </message>
    <message>
        <source>The file announces %1 weft yarns, but a fabric holds at most %2.</source>
        <translation>Le fichier annonce %1 fils de trame, mais un tissu en contient au plus %2.</translation>
    </message>
    <message>
        <source>The file announces %1 warp yarns, but a fabric holds at most %2.</source>
        <translation>Le fichier annonce %1 fils de chaîne, mais un tissu en contient au plus %2.</translation>
    </message>
    <message>
        <source>The value %1 given for %2 is not a number.</source>
        <extracomment>%2 names the figure, as &quot;the yield of weft yarn 3&quot;</extracomment>
        <translation>La valeur %1 donnée pour %2 n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The value %1 given for %2 is out of the range this program can hold (%3 to %4).</source>
        <translation>La valeur %1 donnée pour %2 sort de la plage que ce programme peut contenir (%3 à %4).</translation>
    </message>
    <message>
        <source>The weights or costs of the weft yarns add up to more than this program can hold.</source>
        <translation>Les poids ou les coûts des fils de trame dépassent ensemble ce que ce programme peut contenir.</translation>
    </message>
    <message>
        <source>The weights or costs of the warp yarns add up to more than this program can hold.</source>
        <translation>Les poids ou les coûts des fils de chaîne dépassent ensemble ce que ce programme peut contenir.</translation>
    </message>
    <message>
        <source>The repeat ends of the warp yarns add up to %1, more than this program can hold (32767).</source>
        <translation>Les fils par rapport des fils de chaîne font en tout %1, plus que ce que ce programme peut contenir (32767).</translation>
    </message>
    <message>
        <source>It is not an ordinary file (a device or a pipe, perhaps), so it cannot be a fabric data file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire (peut-être un périphérique ou un tube), ce ne peut donc pas être un fichier de données du tissu.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>The file could not be opened (%1).</source>
        <translation>Le fichier n&apos;a pas pu être ouvert (%1).</translation>
    </message>
    <message>
        <source>At %1 bytes it is far too large to be a fabric data file.</source>
        <translation>Avec %1 octets, il est bien trop grand pour être un fichier de données du tissu.</translation>
    </message>
    <message>
        <source>The file could not be read (%1).</source>
        <translation>Le fichier n&apos;a pas pu être lu (%1).</translation>
    </message>
    <message>
        <source>At more than %1 bytes it is far too large to be a fabric data file.</source>
        <translation>Avec plus de %1 octets, il est bien trop grand pour être un fichier de données du tissu.</translation>
    </message>
    <message numerus="yes">
        <source>The file ends inside weft yarn %1: line %2 announces %n weft yarns of %3 lines each.</source>
        <translation>
            <numerusform>Le fichier se termine dans le fil de trame %1&#xa0;: la ligne %2 annonce %n fil de trame de %3 lignes.</numerusform>
            <numerusform>Le fichier se termine dans le fil de trame %1&#xa0;: la ligne %2 annonce %n fils de trame de %3 lignes chacun.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file ends inside warp yarn %1: line %2 announces %n warp yarns of %3 lines each.</source>
        <translation>
            <numerusform>Le fichier se termine dans le fil de chaîne %1&#xa0;: la ligne %2 annonce %n fil de chaîne de %3 lignes.</numerusform>
            <numerusform>Le fichier se termine dans le fil de chaîne %1&#xa0;: la ligne %2 annonce %n fils de chaîne de %3 lignes chacun.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FabricFileWriter</name>
    <message>
        <source>%1: there is no folder %2</source>
        <extracomment>%1 is the system&apos;s own reason, %2 the folder</extracomment>
        <translation>%1&#xa0;: il n&apos;y a pas de dossier %2</translation>
    </message>
    <message>
        <source>%1: the folder %2 takes no new files and the file itself is read-only</source>
        <translation>%1&#xa0;: le dossier %2 n&apos;accepte pas de nouveaux fichiers et le fichier lui-même est en lecture seule</translation>
    </message>
    <message>
        <source>%1: the folder %2 takes no new files</source>
        <translation>%1&#xa0;: le dossier %2 n&apos;accepte pas de nouveaux fichiers</translation>
    </message>
    <message>
        <source>%1: the file is read-only</source>
        <translation>%1&#xa0;: le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>The file could not be created (%1).</source>
        <translation>Le fichier n&apos;a pas pu être créé (%1).</translation>
    </message>
    <message>
        <source>Writing the file failed (%1).</source>
        <translation>L&apos;écriture du fichier a échoué (%1).</translation>
    </message>
    <message>
        <source>The file could not be completed (%1).</source>
        <translation>Le fichier n&apos;a pas pu être terminé (%1).</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <source>%1 Could Not Be Written To %2 (%3).<byte value="xd"/>
Please Choose Another Folder Or File Name.</source>
        <translation>L&apos;écriture de «&#xa0;%1&#xa0;» dans %2 a échoué (%3).<byte value="xd"/>
Veuillez choisir un autre dossier ou nom de fichier.</translation>
    </message>
    <message>
        <source>Write The Column Headings In %1?

Yes: In %1, To Read Yourself.
No: In English, For Spreadsheets And Weaving Programs That Read Carvolin&apos;s Files.</source>
        <translation>Écrire les en-têtes de colonnes dans la langue choisie (%1)&#xa0;?

Oui&#xa0;: dans la langue choisie (%1), pour les lire vous-même.
Non&#xa0;: en anglais, pour les tableurs et les programmes de tissage qui lisent les fichiers de Carvolin.</translation>
    </message>
    <message>
        <source>Column Headings</source>
        <translation>En-têtes de colonnes</translation>
    </message>
</context>
<context>
    <name>FinishedSizePlan</name>
    <message>
        <source>Please Enter The %1</source>
        <translation>Veuillez saisir la valeur «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The %1 Must Be A Number - Please Correct It</source>
        <translation>La valeur «&#xa0;%1&#xa0;» doit être un nombre - corrigez-la</translation>
    </message>
    <message>
        <source>The %1 Must Be Greater Than 0 - Please Correct It</source>
        <translation>La valeur «&#xa0;%1&#xa0;» doit être supérieure à 0 - corrigez-la</translation>
    </message>
    <message>
        <source>The %1 Cannot Be Negative - Please Correct It</source>
        <translation>La valeur «&#xa0;%1&#xa0;» ne peut pas être négative - corrigez-la</translation>
    </message>
    <message>
        <source>The %1 Must Be A Percentage From 0 To Less Than 100 - Please Correct It</source>
        <translation>La valeur «&#xa0;%1&#xa0;» doit être un pourcentage de 0 à moins de 100 - corrigez-la</translation>
    </message>
    <message>
        <source>Number Of Pieces</source>
        <translation>Nombre de pièces</translation>
    </message>
    <message>
        <source>Finished Length Of One Piece</source>
        <translation>Longueur finie d&apos;une pièce</translation>
    </message>
    <message>
        <source>Finished Width</source>
        <translation>Largeur finie</translation>
    </message>
    <message>
        <source>Hem Or Fringe Allowance</source>
        <translation>Surplus pour ourlet ou frange</translation>
    </message>
    <message>
        <source>Extra Length For Sampling</source>
        <translation>Longueur de tissage d&apos;essai</translation>
    </message>
    <message>
        <source>Loom Waste</source>
        <translation>Perte au tissage</translation>
    </message>
    <message>
        <source>Ends Per Inch</source>
        <translation>Fils au pouce</translation>
    </message>
    <message>
        <source>Ends Per Centimetre</source>
        <translation>Fils au cm</translation>
    </message>
    <message>
        <source>Picks Per Inch</source>
        <translation>Duites au pouce</translation>
    </message>
    <message>
        <source>Picks Per Centimetre</source>
        <translation>Duites au cm</translation>
    </message>
    <message>
        <source>Take-Up In Length</source>
        <translation>Embuvage en longueur</translation>
    </message>
    <message>
        <source>Shrinkage In Length</source>
        <translation>Retrait en longueur</translation>
    </message>
    <message>
        <source>Draw-In In Width</source>
        <translation>Rétrécissement au tissage</translation>
    </message>
    <message>
        <source>Shrinkage In Width</source>
        <translation>Retrait en largeur</translation>
    </message>
    <message>
        <source>Ends In One Warp Pattern Repeat</source>
        <translation>Fils dans un rapport de chaîne</translation>
    </message>
    <message>
        <source>The Number Of Pieces Must Be A Whole Number - Please Correct It</source>
        <translation>Le nombre de pièces doit être un nombre entier - corrigez-le</translation>
    </message>
    <message>
        <source>The Ends In One Warp Pattern Repeat Must Be A Whole Number - Please Correct It</source>
        <translation>Le nombre de fils dans un rapport de chaîne doit être un nombre entier - corrigez-le</translation>
    </message>
    <message>
        <source>This Plan Needs More Than %1 Warp Ends - Please Check The Finished Width And The Sett</source>
        <translation>Ce plan demande plus de %1 fils de chaîne - vérifiez la largeur finie et la réduction chaîne</translation>
    </message>
    <message>
        <source>The Warp Pattern Repeat Is Wider Than The Warp (%1 Ends) - Please Correct It</source>
        <translation>Le rapport de chaîne est plus large que la chaîne (%1 fils) - corrigez-le</translation>
    </message>
    <message>
        <source>      adding the percentages: %1</source>
        <extracomment>the same figure worked out the shortcut way, by adding the loss percentages</extracomment>
        <translation>      en additionnant les pourcentages&#xa0;: %1</translation>
    </message>
    <message>
        <source>Woven length of one piece: %1</source>
        <translation>Longueur tissée d&apos;une pièce&#xa0;: %1</translation>
    </message>
    <message>
        <source>Length to weave: %1</source>
        <translation>Longueur à tisser&#xa0;: %1</translation>
    </message>
    <message>
        <source>Warp length with loom waste: %1</source>
        <translation>Longueur de chaîne avec la perte au tissage&#xa0;: %1</translation>
    </message>
    <message>
        <source>Width in the reed: %1</source>
        <translation>Largeur au peigne&#xa0;: %1</translation>
    </message>
    <message>
        <source>Warp ends (rounded up to a whole end): %1</source>
        <translation>Fils de chaîne (arrondi à un fil entier)&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 repeats of %2 ends make %3 ends, not %4: the width in the reed is then %5</source>
        <translation>%1 rapports de %2 fils font %3 fils, et non %4&#xa0;: la largeur au peigne est alors de %5</translation>
    </message>
    <message>
        <source>Width in the reed for %1 ends at the sett: %2</source>
        <translation>Largeur au peigne pour %1 fils à cette réduction chaîne&#xa0;: %2</translation>
    </message>
    <message>
        <source>Planned With The Finished-Size Planner:</source>
        <translation>Planifié d&apos;après les dimensions finies&#xa0;:</translation>
    </message>
    <message>
        <source>%1 Piece, Each %2 Long And %3 Wide When Finished</source>
        <translation>%1 pièce de %2 de long et %3 de large une fois finie</translation>
    </message>
    <message>
        <source>%1 Pieces, Each %2 Long And %3 Wide When Finished</source>
        <translation>%1 pièces, chacune de %2 de long et %3 de large une fois finie</translation>
    </message>
    <message>
        <source>Hems %1 A Piece, Sampling %2, Loom Waste %3</source>
        <translation>Ourlets %1 par pièce, tissage d&apos;essai %2, perte au tissage %3</translation>
    </message>
    <message>
        <source>Take-Up %1, Shrinkage In Length %2, Draw-In %3, Shrinkage In Width %4</source>
        <translation>Embuvage %1, retrait en longueur %2, rétrécissement au tissage %3, retrait en largeur %4</translation>
    </message>
    <message>
        <source>Sett %1 Ends Per %2</source>
        <translation>Réduction chaîne %1 fils par %2</translation>
    </message>
    <message>
        <source>Sett %1 Ends And %2 Picks Per %3</source>
        <translation>Réduction %1 fils et %2 duites par %3</translation>
    </message>
    <message>
        <source>Woven Length Of A Piece %1 %2, Warp Length With Loom Waste %3 %2, Width In The Reed %4 %2, %5 Ends</source>
        <translation>Longueur tissée d&apos;une pièce %1 %2, longueur de chaîne avec la perte au tissage %3 %2, largeur au peigne %4 %2, %5 fils de chaîne</translation>
    </message>
    <message numerus="yes">
        <source>Warp pattern: %n repeats of %1 ends</source>
        <translation>
            <numerusform>Rapport de chaîne&#xa0;: %n rapport de %1 fils</numerusform>
            <numerusform>Rapport de chaîne&#xa0;: %n rapports de %1 fils</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FloatCheck</name>
    <message>
        <source>Warp float of %1 ends over picks %2–%3 at end %4 on the back</source>
        <translation>Flotté de chaîne sur %1 duites (duites %2–%3) au fil %4, à l&apos;envers</translation>
    </message>
    <message>
        <source>Warp float of %1 ends over picks %2–%3 at end %4</source>
        <translation>Flotté de chaîne sur %1 duites (duites %2–%3) au fil %4</translation>
    </message>
    <message>
        <source>Weft float of %1 picks over ends %2–%3 at pick %4 on the back</source>
        <translation>Flotté de trame sur %1 fils (fils %2–%3) à la duite %4, à l&apos;envers</translation>
    </message>
    <message>
        <source>Weft float of %1 picks over ends %2–%3 at pick %4</source>
        <translation>Flotté de trame sur %1 fils (fils %2–%3) à la duite %4</translation>
    </message>
</context>
<context>
    <name>GridAccessible</name>
    <message>
        <source>Open the list of yarns</source>
        <translation>Ouvrir la liste des fils</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h2&gt;Instructions&lt;/h2&gt;&lt;p&gt;The guide file, %1, was not found.&lt;/p&gt;&lt;p&gt;Carvolin looked for it in:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;&lt;p&gt;Put %1 into one of these places, or install Carvolin again, and choose Instructions once more.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h2&gt;Mode d&apos;emploi&lt;/h2&gt;&lt;p&gt;Le fichier du guide, %1, est introuvable.&lt;/p&gt;&lt;p&gt;Carvolin l&apos;a cherché dans&#xa0;:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;&lt;p&gt;Placez %1 dans l&apos;un de ces emplacements, ou réinstallez Carvolin, puis choisissez de nouveau Mode d&apos;emploi.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Carvolin stays in %1.</source>
        <translation>Carvolin garde la langue %1.</translation>
    </message>
    <message>
        <source>Carvolin will be in %1 from its next start. Close Carvolin and start it again to see it.</source>
        <translation>Carvolin passera à la langue %1 dès son prochain démarrage. Fermez Carvolin et relancez-le pour le voir.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>As The System (%1)</source>
        <translation>Comme le système (%1)</translation>
    </message>
</context>
<context>
    <name>MaterialBill</name>
    <message>
        <source>Yarn Description</source>
        <translation>Description du fil</translation>
    </message>
    <message>
        <source>Color </source>
        <translation>Couleur </translation>
    </message>
    <message>
        <source>m/kg </source>
        <translation>m/kg </translation>
    </message>
    <message>
        <source>Yield </source>
        <translation>Métrage </translation>
    </message>
    <message>
        <source>Shots/Ends </source>
        <translation>Duites/fils </translation>
    </message>
    <message>
        <source>g/Metre </source>
        <translation>g/mètre </translation>
    </message>
    <message>
        <source>Lbs/Yard </source>
        <translation>Livres/yard </translation>
    </message>
    <message>
        <source>Total kg </source>
        <translation>Total kg </translation>
    </message>
    <message>
        <source>Total Lbs. </source>
        <translation>Total livres </translation>
    </message>
    <message>
        <source>Total Cost </source>
        <translation>Coût total </translation>
    </message>
    <message>
        <source>Weft Yarns:</source>
        <translation>Fils de trame&#xa0;:</translation>
    </message>
    <message>
        <source>Weft Totals:</source>
        <translation>Total trame&#xa0;:</translation>
    </message>
    <message>
        <source>Warp Yarns:</source>
        <translation>Fils de chaîne&#xa0;:</translation>
    </message>
    <message>
        <source>Warp Totals:</source>
        <translation>Total chaîne&#xa0;:</translation>
    </message>
    <message>
        <source>  Fabric Totals:</source>
        <translation>  Total du tissu&#xa0;:</translation>
    </message>
    <message>
        <source>The Weights And Costs Of So Many %1 Are Too Large To Compute - Please Enter Fewer &quot;%1 Woven&quot;</source>
        <translation>Les poids et les coûts de tant de %1 sont trop grands pour être calculés - veuillez saisir moins de «&#xa0;%1 tissés&#xa0;»</translation>
    </message>
</context>
<context>
    <name>MaterialCsv</name>
    <message>
        <source>Row</source>
        <translation>Rangée</translation>
    </message>
    <message>
        <source>Metres Woven</source>
        <translation>Mètres tissés</translation>
    </message>
    <message>
        <source>Yards Woven</source>
        <translation>Yards tissés</translation>
    </message>
    <message>
        <source>Weft Yarn</source>
        <translation>Fil de trame</translation>
    </message>
    <message>
        <source>Weft Totals</source>
        <translation>Total trame</translation>
    </message>
    <message>
        <source>Warp Yarn</source>
        <translation>Fil de chaîne</translation>
    </message>
    <message>
        <source>Warp Totals</source>
        <translation>Total chaîne</translation>
    </message>
    <message>
        <source>Fabric Totals</source>
        <translation>Total du tissu</translation>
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
        <translation>Livre sterling</translation>
    </message>
    <message>
        <source>Krona, Krone</source>
        <translation>Couronne</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <translation>Franc suisse</translation>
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
        <translation>%1 grammes en stock</translation>
    </message>
    <message>
        <source>%1 Ounces On Hand</source>
        <translation>%1 onces en stock</translation>
    </message>
    <message>
        <source>%1 Kilograms On Hand</source>
        <translation>%1 kilogrammes en stock</translation>
    </message>
    <message>
        <source>%1 Pounds On Hand</source>
        <translation>%1 livres en stock</translation>
    </message>
    <message>
        <source>%1 Picks Per Centimetre</source>
        <translation>%1 duites au centimètre</translation>
    </message>
    <message>
        <source>%1 Picks Per Inch</source>
        <translation>%1 duites au pouce</translation>
    </message>
    <message>
        <source>%1 Ends Per Centimetre</source>
        <translation>%1 fils au centimètre</translation>
    </message>
    <message>
        <source>%1 Ends Per Inch</source>
        <translation>%1 fils au pouce</translation>
    </message>
    <message>
        <source>%1 Metres Per Kilogram</source>
        <translation>%1 mètres au kilo</translation>
    </message>
    <message>
        <source>%1 Yards Per Pound</source>
        <translation>%1 yards par livre</translation>
    </message>
    <message>
        <source>%1 Per Kilogram</source>
        <extracomment>%1 is a price with its currency sign, as &quot;$12.50&quot;</extracomment>
        <translation>%1 le kilogramme</translation>
    </message>
    <message>
        <source>%1 Per Pound</source>
        <translation>%1 la livre</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>a word the weaver may type after a count of warp ends (&quot;20 ends&quot;), lower case</extracomment>
        <translation>fil</translation>
    </message>
    <message>
        <source>ends</source>
        <translation>fils</translation>
    </message>
    <message>
        <source>thread</source>
        <extracomment>a word the weaver may type after a count of threads (&quot;20 threads&quot;), lower case</extracomment>
        <translation>fil</translation>
    </message>
    <message>
        <source>threads</source>
        <translation>fils</translation>
    </message>
    <message>
        <source>repeat</source>
        <extracomment>a word the weaver may type after a count of pattern repeats (&quot;10 repeats&quot;), lower case</extracomment>
        <translation>rapport</translation>
    </message>
    <message>
        <source>repeats</source>
        <translation>rapports</translation>
    </message>
    <message>
        <source>shot</source>
        <extracomment>a word the weaver may type after a count of weft shots (&quot;6 shots&quot;), lower case</extracomment>
        <translation>duite</translation>
    </message>
    <message>
        <source>shots</source>
        <translation>duites</translation>
    </message>
    <message>
        <source>pick</source>
        <extracomment>a word the weaver may type after a count of picks (&quot;24 picks&quot;), lower case</extracomment>
        <translation>duite</translation>
    </message>
    <message>
        <source>picks</source>
        <translation>duites</translation>
    </message>
    <message>
        <source>yarn</source>
        <extracomment>a word the weaver may type after a count of yarns (&quot;3 yarns&quot;), lower case</extracomment>
        <translation>fil</translation>
    </message>
    <message>
        <source>yarns</source>
        <translation>fils</translation>
    </message>
</context>
<context>
    <name>NumberEntry</name>
    <message>
        <source>%1: &quot;%2&quot; Is Not A Number</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; - Please Type The Number Without Separating Its Thousands</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» - veuillez taper le nombre sans séparer les milliers</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; Could Be %3 Or %4 - Please Write A Decimal Point (%3)</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» pourrait être %3 ou %4 - veuillez écrire le séparateur décimal (%3)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; Is Not A Number - Please Type The Number Alone</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un nombre - veuillez taper le nombre seul</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; Is Not A Number - Please Type The Number Alone Or Followed By &quot;%3&quot;</source>
        <extracomment>%3 is a unit word the box also takes after its figure, as &quot;yds&quot;</extracomment>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un nombre - veuillez taper le nombre seul ou suivi de «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; Is Too Large</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» est trop grand</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; - Please Enter A Number Greater Than 0</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» - veuillez saisir un nombre supérieur à 0</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; - Please Enter 0 Or More</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» - veuillez saisir 0 ou plus</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; - Please Enter No More Than %3</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» - veuillez saisir au plus %3</translation>
    </message>
    <message>
        <source>%1: Is That Right?</source>
        <extracomment>%1 is the figure with its unit, as &quot;250 Ends Per Inch&quot;</extracomment>
        <translation>%1&#xa0;: est-ce exact&#xa0;?</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; Is Too Large - Please Enter No More Than %3</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» est trop grand - veuillez saisir au plus %3</translation>
    </message>
</context>
<context>
    <name>PrinterSurface</name>
    <message>
        <source>No Printer Is Available, So Nothing Was Printed - Please Set Up A Printer, Or Use &quot;Save As PDF&quot; To Keep The %1 As A File</source>
        <extracomment>%1 names the sheet, as &quot;List Of Materials&quot;</extracomment>
        <translation>Aucune imprimante n&apos;est disponible, rien n&apos;a donc été imprimé - veuillez installer une imprimante, ou utilisez «&#xa0;Enregistrer en PDF&#xa0;» pour garder «&#xa0;%1&#xa0;» dans un fichier</translation>
    </message>
    <message>
        <source>The %1 Could Not Be Printed - Please Check That The Printer Is On And Ready, Then Print Again, Or Use &quot;Save As PDF&quot;</source>
        <extracomment>%1 names the sheet, as &quot;List Of Materials&quot;</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être imprimé - vérifiez que l&apos;imprimante est allumée et prête, puis imprimez de nouveau, ou utilisez «&#xa0;Enregistrer en PDF&#xa0;»</translation>
    </message>
    <message>
        <source>The %1 Could Not Be Written To:
%2

Please Choose Another Folder Or File Name And Save Again</source>
        <extracomment>%1 names the sheet, as &quot;List Of Materials&quot;</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être écrit dans&#xa0;:
%2

Veuillez choisir un autre dossier ou nom de fichier et enregistrer de nouveau</translation>
    </message>
</context>
<context>
    <name>PrintoutLayout</name>
    <message>
        <source>Liftplan</source>
        <translation>Plan de levée</translation>
    </message>
    <message>
        <source>%1 Treadles, Tie-Up In The Top Right Corner, Treadling Down The Right</source>
        <translation>%1 pédales, attachage en haut à droite, marchure à droite vers le bas</translation>
    </message>
    <message>
        <source>Threading Along The Top: %1 Shafts, %2 Ends; %3: %4 Picks; Rising Shed</source>
        <extracomment>%3 is &quot;Liftplan&quot; or the treadles and where the tie-up and treadling are drawn</extracomment>
        <translation>Rentrage en haut&#xa0;: %1 lames, %2 fils de chaîne&#xa0;; %3&#xa0;: %4 duites&#xa0;; foule montante</translation>
    </message>
    <message>
        <source>Threading Along The Top: %1 Shafts, %2 Ends; %3: %4 Picks; Sinking Shed</source>
        <translation>Rentrage en haut&#xa0;: %1 lames, %2 fils de chaîne&#xa0;; %3&#xa0;: %4 duites&#xa0;; foule descendante</translation>
    </message>
    <message>
        <source>The Design&apos;s Draft</source>
        <translation>La mise en carte du modèle</translation>
    </message>
    <message>
        <source>Fabric Preview - %1 - Actual Size</source>
        <translation>Aperçu du tissu - %1 - taille réelle</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Chaîne</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Trame</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Date&#xa0;: %1</translation>
    </message>
    <message>
        <source>Reed Width - %1</source>
        <translation>Largeur au peigne - %1</translation>
    </message>
    <message>
        <source>Weft Repeat: </source>
        <translation>Rapport de trame&#xa0;: </translation>
    </message>
    <message>
        <source>Weft Shots / %1: </source>
        <translation>Duites au %1&#xa0;: </translation>
    </message>
    <message>
        <source>Warp Waste - %1:</source>
        <translation>Perte de chaîne - %1&#xa0;:</translation>
    </message>
    <message>
        <source>Warp To Wind - %1: </source>
        <translation>Ourdissage - %1&#xa0;: </translation>
    </message>
    <message>
        <source>Total Warp Ends: </source>
        <translation>Total des fils de chaîne&#xa0;: </translation>
    </message>
    <message>
        <source>Sett - Ends Per %1: </source>
        <translation>Réduction chaîne - fils par %1&#xa0;: </translation>
    </message>
    <message>
        <source>Wt &amp; Cost For %1 %2</source>
        <extracomment>the weight and cost of the yarns for the woven length: %1 the figure, %2 &quot;Yards&quot; or &quot;Metres&quot;</extracomment>
        <translation>Poids &amp; coût pour %1 %2</translation>
    </message>
</context>
<context>
    <name>ProjectAverages</name>
    <message>
        <source>your %1: %2 over %3 projects</source>
        <extracomment>&quot;your linen, plain weave: 11.5 % over 4 projects&quot;; %1 names the yarn, fibre or weave alike</extracomment>
        <translation>votre %1&#xa0;: %2 sur %3 projets</translation>
    </message>
</context>
<context>
    <name>ProjectLink</name>
    <message>
        <source>The File %1 That Links The Design To Its Project Could Not Be Written (%2)</source>
        <translation>Le fichier %1 qui relie le modèle à son projet n&apos;a pas pu être écrit (%2)</translation>
    </message>
</context>
<context>
    <name>ProjectPhoto</name>
    <message>
        <source>The File %1 Is Not A PNG Or JPEG Picture, So It Was Not Added</source>
        <translation>Le fichier %1 n&apos;est pas une image PNG ou JPEG, il n&apos;a donc pas été ajouté</translation>
    </message>
    <message>
        <source>The Picture %1 Cannot Be Read (%2), So It Was Not Added</source>
        <translation>L&apos;image %1 ne peut pas être lue (%2), elle n&apos;a donc pas été ajoutée</translation>
    </message>
    <message>
        <source>The Picture %1 Could Not Be Made Ready To Keep (%2), So It Was Not Added</source>
        <translation>L&apos;image %1 n&apos;a pas pu être préparée pour être conservée (%2), elle n&apos;a donc pas été ajoutée</translation>
    </message>
</context>
<context>
    <name>ProjectRecord</name>
    <message>
        <source>Width In The Reed</source>
        <translation>Largeur au peigne</translation>
    </message>
    <message>
        <source>Width In The Reed - Inches</source>
        <translation>Largeur au peigne - pouces</translation>
    </message>
    <message>
        <source>Width In The Reed - Centimetres</source>
        <translation>Largeur au peigne - centimètres</translation>
    </message>
    <message>
        <source>Picks Per Inch Measured</source>
        <translation>Duites au pouce mesurées</translation>
    </message>
    <message>
        <source>Picks Per Centimetre Measured</source>
        <translation>Duites au cm mesurées</translation>
    </message>
    <message>
        <source>Length Woven Under Tension</source>
        <translation>Longueur tissée sous tension</translation>
    </message>
    <message>
        <source>Length Woven Under Tension - Inches</source>
        <translation>Longueur tissée sous tension - pouces</translation>
    </message>
    <message>
        <source>Length Woven Under Tension - Centimetres</source>
        <translation>Longueur tissée sous tension - centimètres</translation>
    </message>
    <message>
        <source>Width Off The Loom</source>
        <translation>Largeur au tombé de métier</translation>
    </message>
    <message>
        <source>Width Off The Loom - Inches</source>
        <translation>Largeur au tombé de métier - pouces</translation>
    </message>
    <message>
        <source>Width Off The Loom - Centimetres</source>
        <translation>Largeur au tombé de métier - centimètres</translation>
    </message>
    <message>
        <source>Length Off The Loom</source>
        <translation>Longueur au tombé de métier</translation>
    </message>
    <message>
        <source>Length Off The Loom - Inches</source>
        <translation>Longueur au tombé de métier - pouces</translation>
    </message>
    <message>
        <source>Length Off The Loom - Centimetres</source>
        <translation>Longueur au tombé de métier - centimètres</translation>
    </message>
    <message>
        <source>Width After Wet Finishing</source>
        <translation>Largeur après finition humide</translation>
    </message>
    <message>
        <source>Width After Wet Finishing - Inches</source>
        <translation>Largeur après finition humide - pouces</translation>
    </message>
    <message>
        <source>Width After Wet Finishing - Centimetres</source>
        <translation>Largeur après finition humide - centimètres</translation>
    </message>
    <message>
        <source>Length After Wet Finishing</source>
        <translation>Longueur après finition humide</translation>
    </message>
    <message>
        <source>Length After Wet Finishing - Inches</source>
        <translation>Longueur après finition humide - pouces</translation>
    </message>
    <message>
        <source>Length After Wet Finishing - Centimetres</source>
        <translation>Longueur après finition humide - centimètres</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fini</translation>
    </message>
    <message>
        <source>Off The Loom</source>
        <translation>Tombé de métier</translation>
    </message>
    <message>
        <source>Warped</source>
        <translation>Ourdi</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Prévu</translation>
    </message>
    <message>
        <source>Take-Up In Length</source>
        <translation>Embuvage en longueur</translation>
    </message>
    <message>
        <source>Shrinkage In Length</source>
        <translation>Retrait en longueur</translation>
    </message>
    <message>
        <source>Draw-In In Width</source>
        <translation>Rétrécissement au tissage</translation>
    </message>
    <message>
        <source>Shrinkage In Width</source>
        <translation>Retrait en largeur</translation>
    </message>
    <message>
        <source>The %1 Must Be A Number - &quot;%2&quot; Was Not Stored</source>
        <translation>La valeur «&#xa0;%1&#xa0;» doit être un nombre - «&#xa0;%2&#xa0;» n&apos;a pas été enregistré</translation>
    </message>
    <message>
        <source>The %1 Cannot Be Negative - Please Measure It Again; &quot;%2&quot; Was Not Stored</source>
        <translation>La valeur «&#xa0;%1&#xa0;» ne peut pas être négative - mesurez de nouveau&#xa0;; «&#xa0;%2&#xa0;» n&apos;a pas été enregistré</translation>
    </message>
    <message>
        <source>The %1 Must Be Greater Than 0 - Leave The Box Blank When It Was Not Measured</source>
        <translation>La valeur «&#xa0;%1&#xa0;» doit être supérieure à 0 - laissez la case vide si elle n&apos;a pas été mesurée</translation>
    </message>
    <message>
        <source>The %1 (%2 %3) Is Larger Than The %4 (%5 %3). %6 Please Check Both; Nothing Was Stored.</source>
        <translation>«&#xa0;%1&#xa0;» (%2 %3) est plus grand que «&#xa0;%4&#xa0;» (%5 %3). %6 Veuillez vérifier les deux&#xa0;; rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Planned Width In The Reed</source>
        <translation>Largeur au peigne prévue</translation>
    </message>
    <message>
        <source>A Cloth Cannot Come Out Wider Than It Was Sleyed.</source>
        <translation>Un tissu ne peut pas sortir plus large qu&apos;il n&apos;a été passé au peigne.</translation>
    </message>
    <message>
        <source>A Cloth Cannot Come Out Longer Than It Was Woven.</source>
        <translation>Un tissu ne peut pas sortir plus long qu&apos;il n&apos;a été tissé.</translation>
    </message>
    <message>
        <source>The Set Aside Of %1 Takes The %2 Of It, From 0 Up, Like 0.25 - &quot;%3&quot; Was Not Stored</source>
        <translation>La quantité de %1 mise de côté se saisit en %2, à partir de 0, par exemple 0,25 - «&#xa0;%3&#xa0;» n&apos;a pas été enregistré</translation>
    </message>
    <message>
        <source>The Left Of %1 Takes The %2 Of It, From 0 Up, Like 0.25 - &quot;%3&quot; Was Not Stored</source>
        <translation>Le reste de %1 se saisit en %2, à partir de 0, par exemple 0,25 - «&#xa0;%3&#xa0;» n&apos;a pas été enregistré</translation>
    </message>
    <message>
        <source>More Of %1 Is Left (%2 %4) Than Was Set Aside For The Cloth (%3 %4) - Please Check Both; Nothing Was Stored</source>
        <translation>Il reste plus de %1 (%2 %4) qu&apos;il n&apos;en avait été mis de côté pour le tissu (%3 %4) - vérifiez les deux&#xa0;; rien n&apos;a été enregistré</translation>
    </message>
</context>
<context>
    <name>ProjectSheet</name>
    <message>
        <source>%1 per %2</source>
        <extracomment>a figure per length unit on the project sheet: &quot;12 per in&quot;</extracomment>
        <translation>%1 par %2</translation>
    </message>
    <message>
        <source>The Plan (From The Planner)</source>
        <translation>Le plan (du planificateur)</translation>
    </message>
    <message>
        <source>The Plan (From The Construction)</source>
        <translation>Le plan (de la construction)</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Finished Size Of One Piece</source>
        <translation>Dimensions finies d&apos;une pièce</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Hem Or Fringe / Sampling / Loom Waste</source>
        <translation>Ourlet ou frange / essai / perte au tissage</translation>
    </message>
    <message>
        <source>Width In The Reed</source>
        <translation>Largeur au peigne</translation>
    </message>
    <message>
        <source>Length To Weave</source>
        <translation>Longueur à tisser</translation>
    </message>
    <message>
        <source>Sett / Picks</source>
        <translation>Réduction chaîne / trame</translation>
    </message>
    <message>
        <source>Project: %1</source>
        <translation>Projet&#xa0;: %1</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Weave</source>
        <translation>Armure</translation>
    </message>
    <message>
        <source>Planned / Warped</source>
        <translation>Prévu / ourdi</translation>
    </message>
    <message>
        <source>Off The Loom / Finished</source>
        <translation>Tombé de métier / fini</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Mesuré</translation>
    </message>
    <message>
        <source>Picks Measured</source>
        <translation>Duites mesurées</translation>
    </message>
    <message>
        <source>Length Woven Under Tension</source>
        <translation>Longueur tissée sous tension</translation>
    </message>
    <message>
        <source>Off The Loom, Relaxed</source>
        <translation>Tombé de métier, détendu</translation>
    </message>
    <message>
        <source>%1 wide, %2 long</source>
        <translation>%1 de large, %2 de long</translation>
    </message>
    <message>
        <source>After Wet Finishing</source>
        <translation>Après finition humide</translation>
    </message>
    <message>
        <source>Real Figures</source>
        <translation>Chiffres réels</translation>
    </message>
    <message>
        <source>Planned</source>
        <extracomment>column headings of the real figures</extracomment>
        <translation>Prévu</translation>
    </message>
    <message>
        <source>Real</source>
        <translation>Réel</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>Yarns</source>
        <translation>Fils</translation>
    </message>
    <message>
        <source>Bill Asked</source>
        <extracomment>column headings of the yarns&apos; weights</extracomment>
        <translation>Selon la liste</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Utilisé</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Restant</translation>
    </message>
    <message>
        <source>Warp: %1</source>
        <translation>Chaîne&#xa0;: %1</translation>
    </message>
    <message>
        <source>Weft: %1</source>
        <translation>Trame&#xa0;: %1</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>ProjectStore</name>
    <message>
        <source>The yarn bank copied to holds project records of its own</source>
        <translation>La banque de fils de destination contient déjà ses propres journaux de projet</translation>
    </message>
    <message>
        <source>Someone Else Deleted This Project Since You Read It, So Nothing Was Saved.

Your Figures Are Still In The Window: Save Again To Keep Them As A New Record.</source>
        <translation>Quelqu&apos;un d&apos;autre a supprimé ce projet depuis que vous l&apos;avez ouvert, rien n&apos;a donc été enregistré.

Vos chiffres sont toujours dans la fenêtre&#xa0;: enregistrez de nouveau pour les garder comme un nouveau journal.</translation>
    </message>
    <message>
        <source>Someone Else Changed The Project &quot;%1&quot; Since You Read It, So Nothing Was Saved.

Please Close The Record, Open It Again To See Their Figures, And Enter Yours Again If They Are Still Right.</source>
        <translation>Quelqu&apos;un d&apos;autre a modifié le projet «&#xa0;%1&#xa0;» depuis que vous l&apos;avez ouvert, rien n&apos;a donc été enregistré.

Veuillez fermer le journal, l&apos;ouvrir de nouveau pour voir ses chiffres, et saisir de nouveau les vôtres s&apos;ils sont toujours justes.</translation>
    </message>
</context>
<context>
    <name>PutUpStore</name>
    <message>
        <source>%1 cone of %2</source>
        <translation>%1 cône de %2</translation>
    </message>
    <message>
        <source>%1 cones of %2</source>
        <translation>%1 cônes de %2</translation>
    </message>
    <message>
        <source>%1 skein of %2</source>
        <translation>%1 écheveau de %2</translation>
    </message>
    <message>
        <source>%1 skeins of %2</source>
        <translation>%1 écheveaux de %2</translation>
    </message>
    <message>
        <source>%1 tube of %2</source>
        <translation>%1 tube de %2</translation>
    </message>
    <message>
        <source>%1 tubes of %2</source>
        <translation>%1 tubes de %2</translation>
    </message>
    <message>
        <source>The &quot;Put-Up&quot; Box Takes The Weight Of One Cone, Skein Or Tube As The Yarn Is Sold, With Its Unit, Like 250 g cone, 1 lb skein Or 8 oz tube, From 1 g To 100 lb - &quot;%1&quot; Was Not Stored</source>
        <extracomment>the examples 250 g cone, 1 lb skein and 8 oz tube are typed as shown: the box takes these words</extracomment>
        <translation>La case «&#xa0;Conditionnement&#xa0;» prend le poids d&apos;un cône, d&apos;un écheveau ou d&apos;un tube tel que le fil est vendu, avec son unité, comme 250 g cone, 1 lb skein ou 8 oz tube, de 1 g à 100 lb - «&#xa0;%1&#xa0;» n&apos;a pas été enregistré</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l&apos;aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Affiche l&apos;aide, y compris les options propres à Qt.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Usage&#xa0;: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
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
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Afficher les détails...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Masquer les détails...</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>RecordSet</name>
    <message>
        <source>The file %1 is not a yarn database: %2</source>
        <translation>Le fichier %1 n&apos;est pas une base de données des fils&#xa0;: %2</translation>
    </message>
    <message>
        <source>The Table %1 Could Not Be Read.</source>
        <extracomment>%1 is the table&apos;s stored name, Yarns or Suppliers</extracomment>
        <translation>La table %1 n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server Cannot Be Reached, So %1. Anything You Typed Is Still On Screen; Try Again When The Server Is Back, And The Program Will Connect Again.</source>
        <extracomment>%1 is what did not happen, such as &quot;The Yarn Was Not Saved&quot;</extracomment>
        <translation>Le serveur de la banque de fils est injoignable&#xa0;: %1. Tout ce que vous avez tapé est toujours à l&apos;écran&#xa0;; réessayez quand le serveur sera de retour, et le programme se reconnectera.</translation>
    </message>
</context>
<context>
    <name>RecoveryFile</name>
    <message>
        <source>Untitled</source>
        <extracomment>the name of a design not yet saved</extracomment>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Le dossier %1 n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>The recovery file in %1 could not be locked.</source>
        <translation>Le fichier de récupération dans %1 n&apos;a pas pu être verrouillé.</translation>
    </message>
</context>
<context>
    <name>ServerLocation</name>
    <message>
        <source>A Yarn Bank Server Is Given As postgresql://user@host:5432/database; &quot;%1&quot; Does Not Start With postgresql://.</source>
        <translation>Un serveur de banque de fils s&apos;indique sous la forme postgresql://user@host:5432/database&#xa0;; «&#xa0;%1&#xa0;» ne commence pas par postgresql://.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; Is Not A Connection Address The Program Can Read: %2</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une adresse de connexion que le programme sait lire&#xa0;: %2</translation>
    </message>
    <message>
        <source>The Address Holds A Password, Which Is Refused: A Password On The Command Line Can Be Read By Others And Stays In The Shell&apos;s History. Leave It Out; The Program Takes It From ~/.pgpass Or Asks For It Once.</source>
        <translation>L&apos;adresse contient un mot de passe, ce qui est refusé&#xa0;: un mot de passe sur la ligne de commande peut être lu par d&apos;autres et reste dans l&apos;historique du shell. Retirez-le&#xa0;; le programme le prend dans ~/.pgpass ou le demande une fois.</translation>
    </message>
    <message>
        <source>The Address &quot;%1&quot; Needs A User, A Host And A Database, As In postgresql://weaver@studio:5432/yarnbank.</source>
        <translation>L&apos;adresse «&#xa0;%1&#xa0;» doit indiquer un utilisateur, un hôte et une base de données, comme dans postgresql://weaver@studio:5432/yarnbank.</translation>
    </message>
    <message>
        <source>The Address Has A Setting &quot;%1&quot; The Program Does Not Use; Only sslmode Can Be Given.</source>
        <translation>L&apos;adresse contient un réglage «&#xa0;%1&#xa0;» que le programme n&apos;utilise pas&#xa0;; seul sslmode peut être indiqué.</translation>
    </message>
    <message>
        <source>The TLS Choice &quot;%1&quot; Is Not One Of %2.</source>
        <translation>Le choix TLS «&#xa0;%1&#xa0;» ne fait pas partie de %2.</translation>
    </message>
    <message>
        <source>%1 (port %2)</source>
        <extracomment>a server: its host name and its port</extracomment>
        <translation>%1 (port %2)</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Answered: Everything Is In Order.</source>
        <translation>Le serveur de banque de fils %1 a répondu&#xa0;: tout est en ordre.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Cannot Be Reached. Check That The Server Is Running And That The Host Name And Port Are Right, Then Try Again.</source>
        <translation>Le serveur de banque de fils %1 est injoignable. Vérifiez que le serveur fonctionne et que le nom d&apos;hôte et le port sont justes, puis réessayez.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Needs A Password For %2, And None Was Given.</source>
        <translation>Le serveur de banque de fils %1 demande un mot de passe pour %2, et aucun n&apos;a été donné.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Did Not Accept The User Name %2 With That Password. Check Both And Try Again.</source>
        <translation>Le serveur de banque de fils %1 n&apos;a pas accepté le nom d&apos;utilisateur %2 avec ce mot de passe. Vérifiez les deux et réessayez.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Has No Database Named %2. Check The Name, Or Ask The Studio&apos;s Administrator To Create It.</source>
        <translation>Le serveur de banque de fils %1 n&apos;a pas de base de données nommée %2. Vérifiez le nom, ou demandez à l&apos;administrateur de l&apos;atelier de la créer.</translation>
    </message>
    <message>
        <source>The Database %1 On %2 Is Not A Yarn Bank: %3 It Has Been Left Exactly As It Is; Choose Another Database.</source>
        <translation>La base de données %1 sur %2 n&apos;est pas une banque de fils&#xa0;: %3 Elle a été laissée exactement telle quelle&#xa0;; choisissez une autre base de données.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Does Not Offer TLS, But The Connection Requires It. Ask The Administrator To Turn On TLS, Or Choose &quot;prefer&quot; Or &quot;disable&quot; On A Trusted Network.</source>
        <translation>Le serveur de banque de fils %1 ne propose pas TLS, mais la connexion l&apos;exige. Demandez à l&apos;administrateur d&apos;activer TLS, ou choisissez «&#xa0;prefer&#xa0;» ou «&#xa0;disable&#xa0;» sur un réseau de confiance.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Refused The Connection: %2</source>
        <translation>Le serveur de banque de fils %1 a refusé la connexion&#xa0;: %2</translation>
    </message>
    <message>
        <source>The database holds no yarn bank yet.</source>
        <translation>La base de données ne contient pas encore de banque de fils.</translation>
    </message>
    <message>
        <source>It holds tables that are not a yarn bank&apos;s: %1.</source>
        <translation>Elle contient des tables qui ne sont pas celles d&apos;une banque de fils&#xa0;: %1.</translation>
    </message>
    <message>
        <source>It holds the tables %1, but not Yarns and Suppliers.</source>
        <translation>Elle contient les tables %1, mais pas Yarns et Suppliers.</translation>
    </message>
    <message>
        <source>The table %1 does not have the column &quot;%2&quot; in its place.</source>
        <translation>La table %1 n&apos;a pas la colonne «&#xa0;%2&#xa0;» à sa place.</translation>
    </message>
    <message>
        <source>Password For %1 On The Yarn Bank Server %2 (Database %3):</source>
        <translation>Mot de passe de %1 sur le serveur de banque de fils %2 (base de données %3)&#xa0;:</translation>
    </message>
    <message>
        <source>Yarn Bank Server Password</source>
        <translation>Mot de passe du serveur de banque de fils</translation>
    </message>
    <message>
        <source>This Computer&apos;s Yarn Bank %1 Cannot Be Read: %2</source>
        <translation>La banque de fils %1 de cet ordinateur ne peut pas être lue&#xa0;: %2</translation>
    </message>
    <message>
        <source>The Yarn Swatches In This Computer&apos;s Yarn Bank %1 Cannot Be Read, So Nothing Was Copied: %2</source>
        <translation>Les échantillons de fils de la banque de fils %1 de cet ordinateur ne peuvent pas être lus, rien n&apos;a donc été copié&#xa0;: %2</translation>
    </message>
    <message>
        <source>The Quantities On Hand In This Computer&apos;s Yarn Bank %1 Cannot Be Read, So Nothing Was Copied: %2</source>
        <translation>Les quantités en stock de la banque de fils %1 de cet ordinateur ne peuvent pas être lues, rien n&apos;a donc été copié&#xa0;: %2</translation>
    </message>
    <message>
        <source>The Put-Ups Of The Yarns In This Computer&apos;s Yarn Bank %1 Cannot Be Read, So Nothing Was Copied: %2</source>
        <translation>Les conditionnements des fils de la banque de fils %1 de cet ordinateur ne peuvent pas être lus, rien n&apos;a donc été copié&#xa0;: %2</translation>
    </message>
    <message>
        <source>The Yarn Bank Server Cannot Be Reached, So Nothing Was Copied. Try Again When It Is Back.</source>
        <translation>Le serveur de banque de fils est injoignable, rien n&apos;a donc été copié. Réessayez quand il sera de retour.</translation>
    </message>
    <message>
        <source>The Server&apos;s Database Is Not A Yarn Bank, So Nothing Was Copied: %1</source>
        <translation>La base de données du serveur n&apos;est pas une banque de fils, rien n&apos;a donc été copié&#xa0;: %1</translation>
    </message>
    <message>
        <source>Nothing Was Copied: The Server Refused The Copy (%1).</source>
        <translation>Rien n&apos;a été copié&#xa0;: le serveur a refusé la copie (%1).</translation>
    </message>
    <message>
        <source>Nothing Was Copied: %1</source>
        <translation>Rien n&apos;a été copié&#xa0;: %1</translation>
    </message>
    <message>
        <source>The Shared Yarn Bank Already Holds %1 Yarns And %2 Suppliers, So Nothing Was Copied: A Copy Goes Only Into An Empty Yarn Bank, So That No One&apos;s Yarns Are Mixed Or Overwritten.</source>
        <translation>La banque de fils partagée contient déjà %1 fils et %2 fournisseurs, rien n&apos;a donc été copié&#xa0;: une copie ne va que dans une banque de fils vide, afin que les fils de personne ne soient mélangés ni écrasés.</translation>
    </message>
    <message>
        <source>a quantity on hand was already there</source>
        <translation>une quantité en stock s&apos;y trouvait déjà</translation>
    </message>
    <message>
        <source>%1 Yarns And %2 Suppliers Were Copied To The Shared Yarn Bank.</source>
        <translation>%1 fils et %2 fournisseurs ont été copiés dans la banque de fils partagée.</translation>
    </message>
    <message>
        <source>%1 Yarns, %2 Suppliers And %3 Swatches Were Copied To The Shared Yarn Bank.</source>
        <translation>%1 fils, %2 fournisseurs et %3 échantillons ont été copiés dans la banque de fils partagée.</translation>
    </message>
</context>
<context>
    <name>ShownFigures</name>
    <message>
        <source>Centimetres</source>
        <translation>centimètres</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>pouces</translation>
    </message>
    <message>
        <source>Centimetre</source>
        <translation>centimètre</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>pouce</translation>
    </message>
    <message>
        <source>Metre</source>
        <translation>mètre</translation>
    </message>
    <message>
        <source>Yard</source>
        <translation>yard</translation>
    </message>
    <message>
        <source>Kilogram</source>
        <translation>kilogramme</translation>
    </message>
    <message>
        <source>Pound</source>
        <translation>livre</translation>
    </message>
    <message>
        <source>Metres Per Kilogram</source>
        <translation>mètres au kilo</translation>
    </message>
    <message>
        <source>Yards Per Pound</source>
        <translation>yards par livre</translation>
    </message>
</context>
<context>
    <name>StashActions</name>
    <message>
        <source>Yarn %1</source>
        <translation>Fil %1</translation>
    </message>
    <message>
        <source>The Quantities On Hand Could Not Be Stored (%1), So Nothing Was Changed.</source>
        <translation>Les quantités en stock n&apos;ont pas pu être enregistrées (%1), rien n&apos;a donc été modifié.</translation>
    </message>
    <message>
        <source>The Quantities On Hand Could Not Be Read From The Yarn Bank (%1).</source>
        <translation>Les quantités en stock n&apos;ont pas pu être lues dans la banque de fils (%1).</translation>
    </message>
    <message>
        <source>The Put-Ups Of The Yarns Could Not Be Read From The Yarn Bank (%1).</source>
        <translation>Les conditionnements des fils n&apos;ont pas pu être lus dans la banque de fils (%1).</translation>
    </message>
    <message>
        <source>Shopping List</source>
        <translation>Liste d&apos;achats</translation>
    </message>
    <message>
        <source>The Suppliers Could Not Be Read From The Yarn Bank (%1).</source>
        <translation>Les fournisseurs n&apos;ont pas pu être lus dans la banque de fils (%1).</translation>
    </message>
    <message>
        <source>Stash Report</source>
        <translation>État de la réserve</translation>
    </message>
    <message>
        <source>The Stash Could Not Be Read From The Yarn Bank (%1).</source>
        <translation>La réserve de fils n&apos;a pas pu être lue dans la banque de fils (%1).</translation>
    </message>
    <message>
        <source>S&amp;hopping List…</source>
        <translation>Liste d&apos;&amp;achats…</translation>
    </message>
    <message>
        <source>S&amp;tash Report…</source>
        <translation>État de la &amp;réserve…</translation>
    </message>
    <message>
        <source>Nothing Was Taken From The Stash: %1</source>
        <translation>Rien n&apos;a été pris dans la réserve&#xa0;: %1</translation>
    </message>
    <message>
        <source>Nothing Was Taken From The Stash: No Quantity On Hand Is Recorded For The Yarns Of This Cloth. Enter What You Have On The Yarn Bank Page, In &quot;On Hand&quot;.</source>
        <translation>Rien n&apos;a été pris dans la réserve&#xa0;: aucune quantité en stock n&apos;est enregistrée pour les fils de ce tissu. Saisissez ce que vous avez sur la page Banque de fils, dans «&#xa0;En stock&#xa0;».</translation>
    </message>
    <message>
        <source>Take These From The Stash For %1?

%2</source>
        <translation>Prendre ceci dans la réserve pour %1&#xa0;?

%2</translation>
    </message>
    <message>
        <source>

There Is Not Enough Of These, So They Will Stop At 0:
%1</source>
        <translation>

Il n&apos;y en a pas assez, ils s&apos;arrêteront donc à 0&#xa0;:
%1</translation>
    </message>
    <message>
        <source>

No Quantity Is Recorded For These, So Nothing Is Taken:
%1</source>
        <translation>

Aucune quantité n&apos;est enregistrée pour ceux-ci, rien n&apos;est donc pris&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Taken From The Stash. These Stopped At 0, So You Will Need More:
%1

Edit &gt; Undo Puts The Quantities Back.</source>
        <translation>Pris dans la réserve. Ceux-ci se sont arrêtés à 0, il vous en faudra donc davantage&#xa0;:
%1

Édition &gt; Annuler remet les quantités.</translation>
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
        <translation>À acheter +%1%</translation>
    </message>
    <message>
        <source>To Buy</source>
        <translation>À acheter</translation>
    </message>
    <message>
        <source>Too Large To Compute - Please Enter Fewer &quot;Metres Woven&quot;</source>
        <translation>Trop grand pour être calculé - veuillez saisir moins de «&#xa0;Mètres tissés&#xa0;»</translation>
    </message>
    <message>
        <source>Too Large To Compute - Please Enter Fewer &quot;Yards Woven&quot;</source>
        <translation>Trop grand pour être calculé - veuillez saisir moins de «&#xa0;Yards tissés&#xa0;»</translation>
    </message>
    <message>
        <source>Yarn Needed For %1</source>
        <extracomment>%1 is a length of cloth with its unit, as &quot;10 Yards&quot;</extracomment>
        <translation>Fil nécessaire pour %1</translation>
    </message>
    <message>
        <source>Yarn</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Needed</source>
        <translation>Nécessaire</translation>
    </message>
    <message>
        <source>On Hand</source>
        <translation>En stock</translation>
    </message>
    <message>
        <source>Put-Ups To Buy</source>
        <translation>Conditionnements à acheter</translation>
    </message>
    <message>
        <source>Cost To Buy</source>
        <translation>À payer</translation>
    </message>
    <message>
        <source>Total To Buy:</source>
        <translation>Total à acheter&#xa0;:</translation>
    </message>
    <message>
        <source>Shopping List</source>
        <translation>Liste d&apos;achats</translation>
    </message>
    <message>
        <source>Put-Ups</source>
        <translation>Conditionnements</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Phone: %1</source>
        <translation>Tél.&#xa0;: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>E-mail&#xa0;: %1</translation>
    </message>
    <message>
        <source>Total For %1:</source>
        <translation>Total pour %1&#xa0;:</translation>
    </message>
    <message>
        <source>Stash Report</source>
        <translation>État de la réserve</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Fournisseur</translation>
    </message>
    <message>
        <source>Counted</source>
        <extracomment>column heading: the day the yarn on hand was last counted</extracomment>
        <translation>Compté le</translation>
    </message>
    <message>
        <source>Total Value:</source>
        <translation>Valeur totale&#xa0;:</translation>
    </message>
    <message>
        <source>No Supplier Recorded</source>
        <translation>Aucun fournisseur renseigné</translation>
    </message>
</context>
<context>
    <name>StashPrint</name>
    <message>
        <source>Date: %1</source>
        <translation>Date&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>StashStore</name>
    <message>
        <source>Someone Else Changed The Quantity On Hand Of %1 Since You Read It, So Nothing Was Saved.

Their Quantity Now: %2

Please Look At It And Enter Yours Again If It Is Still Right.</source>
        <translation>Quelqu&apos;un d&apos;autre a modifié la quantité en stock de %1 depuis que vous l&apos;avez lue, rien n&apos;a donc été enregistré.

Sa quantité actuelle&#xa0;: %2

Veuillez la regarder et saisir de nouveau la vôtre si elle est toujours juste.</translation>
    </message>
    <message>
        <source>None Recorded</source>
        <translation>Non renseigné</translation>
    </message>
    <message>
        <source>On Hand - Grams</source>
        <translation>En stock - grammes</translation>
    </message>
    <message>
        <source>On Hand - Ounces</source>
        <translation>En stock - onces</translation>
    </message>
    <message>
        <source>On Hand - Kilograms</source>
        <translation>En stock - kilogrammes</translation>
    </message>
    <message>
        <source>On Hand - Pounds</source>
        <translation>En stock - livres</translation>
    </message>
    <message>
        <source>The &quot;On Hand&quot; Box Takes The Grams You Have Of This Yarn, From 0 To %1, Like %2 - &quot;%3&quot; Was Not Stored</source>
        <translation>La case «&#xa0;En stock&#xa0;» prend les grammes que vous avez de ce fil, de 0 à %1, comme %2 - «&#xa0;%3&#xa0;» n&apos;a pas été enregistré</translation>
    </message>
    <message>
        <source>The &quot;On Hand&quot; Box Takes The Ounces You Have Of This Yarn, From 0 To %1, Like %2 - &quot;%3&quot; Was Not Stored</source>
        <translation>La case «&#xa0;En stock&#xa0;» prend les onces que vous avez de ce fil, de 0 à %1, comme %2 - «&#xa0;%3&#xa0;» n&apos;a pas été enregistré</translation>
    </message>
    <message>
        <source>The &quot;On Hand&quot; Box Takes The Kilograms You Have Of This Yarn, From 0 To %1, Like %2 - &quot;%3&quot; Was Not Stored</source>
        <translation>La case «&#xa0;En stock&#xa0;» prend les kilogrammes que vous avez de ce fil, de 0 à %1, comme %2 - «&#xa0;%3&#xa0;» n&apos;a pas été enregistré</translation>
    </message>
    <message>
        <source>The &quot;On Hand&quot; Box Takes The Pounds You Have Of This Yarn, From 0 To %1, Like %2 - &quot;%3&quot; Was Not Stored</source>
        <translation>La case «&#xa0;En stock&#xa0;» prend les livres que vous avez de ce fil, de 0 à %1, comme %2 - «&#xa0;%3&#xa0;» n&apos;a pas été enregistré</translation>
    </message>
    <message>
        <source>The Quantity On Hand Could Not Be Stored (%1) - Please Type It Again</source>
        <translation>La quantité en stock n&apos;a pas pu être enregistrée (%1) - veuillez la taper de nouveau</translation>
    </message>
</context>
<context>
    <name>StoredRows</name>
    <message>
        <source>No yarn database has been chosen.</source>
        <translation>Aucune base de données des fils n&apos;a été choisie.</translation>
    </message>
    <message>
        <source>The yarn database %1 is missing.</source>
        <translation>La base de données des fils %1 est introuvable.</translation>
    </message>
    <message>
        <source>No Supplier Could Be Read</source>
        <translation>Aucun fournisseur n&apos;a pu être lu</translation>
    </message>
    <message>
        <source>No Yarn Could Be Read</source>
        <translation>Aucun fil n&apos;a pu être lu</translation>
    </message>
    <message>
        <source>The yarn database %1 cannot be opened: %2</source>
        <translation>La base de données des fils %1 ne peut pas être ouverte&#xa0;: %2</translation>
    </message>
    <message>
        <source>The Table %1 Could Not Be Read.</source>
        <extracomment>%1 is the table&apos;s stored name, Yarns or Suppliers</extracomment>
        <translation>La table %1 n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>The file %1 is not a yarn database: its table Yarns has too few columns.</source>
        <translation>Le fichier %1 n&apos;est pas une base de données des fils&#xa0;: sa table Yarns a trop peu de colonnes.</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Grams</source>
        <translation>Grammes</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Onces</translation>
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
        <translation>Kilogrammes</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Livres</translation>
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
        <translation>Mètres</translation>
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
        <translation>La chaîne contient déjà 30 fils - veuillez en retirer un avant d&apos;en ajouter un autre</translation>
    </message>
    <message>
        <source>This Yarn Has A Yield Of 0 %1 - Please Correct Its Yield In The Yarn Information First</source>
        <translation>Ce fil a un métrage de 0 %1 - veuillez d&apos;abord corriger son métrage dans les informations sur les fils</translation>
    </message>
    <message>
        <source>The Length Of Warp Is 0 - Please Enter The &quot;%1 Woven&quot; On The List Of Materials Page, Or Start Again With Make New Fabric (Which Clears Every Yarn Of This Design)</source>
        <translation>La longueur de chaîne est de 0 - veuillez saisir les «&#xa0;%1 tissés&#xa0;» sur la page Liste des matériaux, ou recommencer avec Nouveau tissu (qui efface tous les fils de ce modèle)</translation>
    </message>
    <message>
        <source>The Ends Of The Pattern Repeat Would Come To More Than A Whole Number From -32768 To 32767 Can Hold - Please Enter Fewer Ends</source>
        <translation>Les fils du rapport dépasseraient ce qu&apos;un nombre entier de -32768 à 32767 peut contenir - veuillez saisir moins de fils</translation>
    </message>
    <message>
        <source>The Ends Times The Number Of Repeats Come To More Than A Whole Number From -32768 To 32767 Can Hold - Please Enter Fewer Ends</source>
        <translation>Les fils multipliés par le nombre de rapports dépassent ce qu&apos;un nombre entier de -32768 à 32767 peut contenir - veuillez saisir moins de fils</translation>
    </message>
    <message>
        <source>The Figures Of This Yarn Are Too Large To Compute - Please Check The Construction Of The Fabric</source>
        <translation>Les chiffres de ce fil sont trop grands pour être calculés - veuillez vérifier la construction du tissu</translation>
    </message>
    <message>
        <source>Removing This Yarn Would Leave More Ends In The Pattern Repeat Than A Whole Number From -32768 To 32767 Can Hold - Please Remove Another Yarn First</source>
        <translation>Retirer ce fil laisserait dans le rapport plus de fils qu&apos;un nombre entier de -32768 à 32767 ne peut en contenir - veuillez d&apos;abord retirer un autre fil</translation>
    </message>
    <message>
        <source>Please Enter Number Of Ends In Text Box</source>
        <translation>Veuillez saisir le nombre de fils dans la case</translation>
    </message>
    <message>
        <source>Need To Enter Number</source>
        <translation>Saisissez un nombre</translation>
    </message>
    <message>
        <source>Please Select A Yarn From The List Before Adding It</source>
        <translation>Veuillez choisir un fil dans la liste avant de l&apos;ajouter</translation>
    </message>
    <message>
        <source>Please Enter A Number Of Ends From -32768 To 32767</source>
        <translation>Veuillez saisir un nombre de fils de -32768 à 32767</translation>
    </message>
</context>
<context>
    <name>WeftOperations</name>
    <message>
        <source>The Weft Already Holds 30 Yarns - Please Remove One Before Adding Another</source>
        <translation>La trame contient déjà 30 fils - veuillez en retirer un avant d&apos;en ajouter un autre</translation>
    </message>
    <message>
        <source>The Weft Pattern Repeat Is 0 - Please Enter The Shots Of One Weft Repeat With &quot;Change Weft Repeat&quot; First</source>
        <translation>Le rapport de trame est de 0 - veuillez d&apos;abord saisir les duites d&apos;un rapport de trame avec «&#xa0;Modifier le rapport de trame&#xa0;»</translation>
    </message>
    <message>
        <source>This Yarn Has A Yield Of 0 %1 - Please Correct Its Yield In The Yarn Information First</source>
        <translation>Ce fil a un métrage de 0 %1 - veuillez d&apos;abord corriger son métrage dans les informations sur les fils</translation>
    </message>
    <message>
        <source>The Figures Of This Yarn Are Too Large To Compute - Please Check The Construction Of The Fabric</source>
        <translation>Les chiffres de ce fil sont trop grands pour être calculés - veuillez vérifier la construction du tissu</translation>
    </message>
    <message>
        <source>Please Enter Number Of Weft Shots In Text Box</source>
        <translation>Veuillez saisir le nombre de duites dans la case</translation>
    </message>
    <message>
        <source>Need To Enter Number</source>
        <translation>Saisissez un nombre</translation>
    </message>
    <message>
        <source>Please Select A Yarn From The List Before Adding It</source>
        <translation>Veuillez choisir un fil dans la liste avant de l&apos;ajouter</translation>
    </message>
    <message>
        <source>Please Enter A Number Of Weft Shots From -32768 To 32767</source>
        <translation>Veuillez saisir un nombre de duites de -32768 à 32767</translation>
    </message>
    <message>
        <source>Enter New Reed Width In Centimetres</source>
        <translation>Saisissez la nouvelle largeur au peigne en centimètres</translation>
    </message>
    <message>
        <source>Current Reed Width = %1 cm</source>
        <translation>Largeur au peigne actuelle = %1 cm</translation>
    </message>
    <message>
        <source>Enter New Shots / Centimetre</source>
        <translation>Saisissez les nouvelles duites / centimètre</translation>
    </message>
    <message>
        <source>Current Weft Shots / Centimetre = %1</source>
        <translation>Duites / centimètre actuelles = %1</translation>
    </message>
    <message>
        <source>Enter New Reed Width</source>
        <translation>Saisissez la nouvelle largeur au peigne</translation>
    </message>
    <message>
        <source>Current Reed Width = %1</source>
        <translation>Largeur au peigne actuelle = %1</translation>
    </message>
    <message>
        <source>Enter New Pattern Repeat</source>
        <translation>Saisissez le nouveau rapport</translation>
    </message>
    <message>
        <source>Current Pattern Repeat = %1</source>
        <translation>Rapport actuel = %1</translation>
    </message>
    <message>
        <source>Enter New Shots / Inch</source>
        <translation>Saisissez les nouvelles duites / pouce</translation>
    </message>
    <message>
        <source>Current Weft Shots / Inch = %1</source>
        <translation>Duites / pouce actuelles = %1</translation>
    </message>
    <message>
        <source>The Reed Width Is 0, So The Weft Yarns Cannot Be Rescaled To A New One - Please Remove The Weft Yarns (Double-Click Each Row), Then Change The Reed Width And Add Them Again</source>
        <translation>La largeur au peigne est de 0, les fils de trame ne peuvent donc pas être recalculés pour une nouvelle largeur - veuillez retirer les fils de trame (double-cliquez sur chaque rangée), puis modifiez la largeur au peigne et ajoutez-les de nouveau</translation>
    </message>
    <message>
        <source>The Weft Pattern Repeat Is 0, So The Weft Yarns Cannot Be Rescaled To A New One - Please Remove The Weft Yarns (Double-Click Each Row), Then Change The Weft Repeat And Add Them Again</source>
        <translation>Le rapport de trame est de 0, les fils de trame ne peuvent donc pas être recalculés pour un nouveau rapport - veuillez retirer les fils de trame (double-cliquez sur chaque rangée), puis modifiez le rapport de trame et ajoutez-les de nouveau</translation>
    </message>
    <message>
        <source>The Weft Shots / %1 Are 0, So The Weft Yarns Cannot Be Rescaled To A New Value - Please Remove The Weft Yarns (Double-Click Each Row), Then Change The Weft Shots / %1 And Add Them Again</source>
        <translation>Les duites / %1 sont à 0, les fils de trame ne peuvent donc pas être recalculés pour une nouvelle valeur - veuillez retirer les fils de trame (double-cliquez sur chaque rangée), puis modifiez les duites / %1 et ajoutez-les de nouveau</translation>
    </message>
    <message>
        <source>That Value Makes The Weft Figures Too Large To Compute - Please Enter Another</source>
        <translation>Cette valeur rend les chiffres de la trame trop grands pour être calculés - veuillez en saisir une autre</translation>
    </message>
    <message>
        <source>Total Weft Shots (%1 ) Has To Equal Pattern Repeat (%2 )<byte value="xd"/>
Adjust Pattern Repeat Or Add Weft Yarns</source>
        <translation>Le total des duites (%1 ) doit être égal au rapport (%2 )<byte value="xd"/>
Ajustez le rapport ou ajoutez des fils de trame</translation>
    </message>
    <message>
        <source>Total Weft Shots (%1 ) Has To Equal Pattern Repeat (%2 )<byte value="xd"/>
Adjust Pattern Repeat Or Subtract Weft Yarns</source>
        <translation>Le total des duites (%1 ) doit être égal au rapport (%2 )<byte value="xd"/>
Ajustez le rapport ou retirez des fils de trame</translation>
    </message>
</context>
<context>
    <name>WifReader</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a end number.</source>
        <translation>«&#xa0;%1&#xa0;» dans [%2] n&apos;est pas un numéro de fil de chaîne.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a pick number.</source>
        <translation>«&#xa0;%1&#xa0;» dans [%2] n&apos;est pas un numéro de duite.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a treadle number.</source>
        <translation>«&#xa0;%1&#xa0;» dans [%2] n&apos;est pas un numéro de pédale.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a colour number.</source>
        <translation>«&#xa0;%1&#xa0;» dans [%2] n&apos;est pas un numéro de couleur.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a yarn number.</source>
        <translation>«&#xa0;%1&#xa0;» dans [%2] n&apos;est pas un numéro de fil.</translation>
    </message>
    <message>
        <source>End %1 is past the %2 the draft has.</source>
        <translation>Le fil de chaîne %1 dépasse les %2 de la mise en carte.</translation>
    </message>
    <message>
        <source>Pick %1 is past the %2 the draft has.</source>
        <translation>La duite %1 dépasse les %2 de la mise en carte.</translation>
    </message>
    <message>
        <source>Treadle %1 is past the %2 the draft has.</source>
        <translation>La pédale %1 dépasse les %2 de la mise en carte.</translation>
    </message>
    <message>
        <source>Colour %1 is past the %2 the draft has.</source>
        <translation>La couleur %1 dépasse les %2 de la mise en carte.</translation>
    </message>
    <message>
        <source>Yarn %1 is past the %2 the draft has.</source>
        <translation>Le fil %1 dépasse les %2 de la mise en carte.</translation>
    </message>
    <message>
        <source>End %1 is given twice in [%2].</source>
        <translation>Le fil de chaîne %1 est donné deux fois dans [%2].</translation>
    </message>
    <message>
        <source>Pick %1 is given twice in [%2].</source>
        <translation>La duite %1 est donnée deux fois dans [%2].</translation>
    </message>
    <message>
        <source>Treadle %1 is given twice in [%2].</source>
        <translation>La pédale %1 est donnée deux fois dans [%2].</translation>
    </message>
    <message>
        <source>Colour %1 is given twice in [%2].</source>
        <translation>La couleur %1 est donnée deux fois dans [%2].</translation>
    </message>
    <message>
        <source>Yarn %1 is given twice in [%2].</source>
        <translation>Le fil %1 est donné deux fois dans [%2].</translation>
    </message>
    <message>
        <source>End %1 has &quot;%2&quot;, which is not a list of shaft numbers.</source>
        <translation>Le fil de chaîne %1 porte «&#xa0;%2&#xa0;», qui n&apos;est pas une liste de numéros de lames.</translation>
    </message>
    <message>
        <source>Pick %1 has &quot;%2&quot;, which is not a list of shaft numbers.</source>
        <translation>La duite %1 porte «&#xa0;%2&#xa0;», qui n&apos;est pas une liste de numéros de lames.</translation>
    </message>
    <message>
        <source>Treadle %1 has &quot;%2&quot;, which is not a list of shaft numbers.</source>
        <translation>La pédale %1 porte «&#xa0;%2&#xa0;», qui n&apos;est pas une liste de numéros de lames.</translation>
    </message>
    <message>
        <source>Pick %1 has &quot;%2&quot;, which is not a list of treadle numbers.</source>
        <translation>La duite %1 porte «&#xa0;%2&#xa0;», qui n&apos;est pas une liste de numéros de pédales.</translation>
    </message>
    <message>
        <source>End %1 names shaft %2, but the draft has %3 shafts.</source>
        <translation>Le fil de chaîne %1 désigne la lame %2, mais la mise en carte a %3 lames.</translation>
    </message>
    <message>
        <source>Pick %1 names shaft %2, but the draft has %3 shafts.</source>
        <translation>La duite %1 désigne la lame %2, mais la mise en carte a %3 lames.</translation>
    </message>
    <message>
        <source>Treadle %1 names shaft %2, but the draft has %3 shafts.</source>
        <translation>La pédale %1 désigne la lame %2, mais la mise en carte a %3 lames.</translation>
    </message>
    <message>
        <source>Pick %1 names treadle %2, but the draft has %3 treadles.</source>
        <translation>La duite %1 désigne la pédale %2, mais la mise en carte a %3 pédales.</translation>
    </message>
    <message>
        <source>The section name &quot;%1&quot; has no closing &quot;]&quot;.</source>
        <translation>Le nom de section «&#xa0;%1&#xa0;» n&apos;a pas de «&#xa0;]&#xa0;» fermant.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; stands before any section.</source>
        <translation>«&#xa0;%1&#xa0;» se trouve avant toute section.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not a key=value line.</source>
        <translation>«&#xa0;%1&#xa0;» dans [%2] n&apos;est pas une ligne clé=valeur.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be true or false.</source>
        <translation>«&#xa0;%1&#xa0;» doit valoir true ou false.</translation>
    </message>
    <message>
        <source>The number of ends must be a whole number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>Le nombre de fils de chaîne doit être un nombre entier de %1 à %2, et non «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>The number of picks must be a whole number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>Le nombre de duites doit être un nombre entier de %1 à %2, et non «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>End %1 is more than the %2 Ends Carvolin can take.</source>
        <translation>Le fil de chaîne %1 dépasse les %2 fils de chaîne que Carvolin peut prendre.</translation>
    </message>
    <message>
        <source>Pick %1 is more than the %2 Picks Carvolin can take.</source>
        <translation>La duite %1 dépasse les %2 duites que Carvolin peut prendre.</translation>
    </message>
    <message>
        <source>Only RGB colours can be read, not &quot;%1&quot;.</source>
        <translation>Seules les couleurs RVB peuvent être lues, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The colour range must be two numbers such as 0,255, not &quot;%1&quot;.</source>
        <translation>La plage de couleurs doit être deux nombres comme 0,255, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The number of colours must be a whole number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>Le nombre de couleurs doit être un nombre entier de %1 à %2, et non «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>Colour %1 must be three numbers, red, green and blue, not &quot;%2&quot;.</source>
        <translation>La couleur %1 doit être trois nombres, rouge, vert et bleu, et non «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Colour %1 has %2, outside the colour range %3 to %4.</source>
        <translation>La couleur %1 contient %2, hors de la plage de couleurs %3 à %4.</translation>
    </message>
    <message>
        <source>Color=%1 names a colour, but the file has no colour table.</source>
        <translation>Color=%1 désigne une couleur, mais le fichier n&apos;a pas de table des couleurs.</translation>
    </message>
    <message>
        <source>The colour of [%1] must be a whole number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>La couleur de [%1] doit être un nombre entier de %2 à %3, et non «&#xa0;%4&#xa0;».</translation>
    </message>
    <message>
        <source>[%1] names colours, but the file has no colour table.</source>
        <translation>[%1] désigne des couleurs, mais le fichier n&apos;a pas de table des couleurs.</translation>
    </message>
    <message>
        <source>The colour of end %1 is &quot;%2&quot;, but the colour table has colours 1 to %3.</source>
        <translation>La couleur du fil de chaîne %1 est «&#xa0;%2&#xa0;», mais la table des couleurs a les couleurs 1 à %3.</translation>
    </message>
    <message>
        <source>The colour of pick %1 is &quot;%2&quot;, but the colour table has colours 1 to %3.</source>
        <translation>La couleur de la duite %1 est «&#xa0;%2&#xa0;», mais la table des couleurs a les couleurs 1 à %3.</translation>
    </message>
    <message>
        <source>Yarn %1 has %2 yards per pound, which cannot be.</source>
        <translation>Le fil %1 a %2 yards par livre, ce qui est impossible.</translation>
    </message>
    <message>
        <source>The yarn of [%1] must be a whole number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>Le fil de [%1] doit être un nombre entier de %2 à %3, et non «&#xa0;%4&#xa0;».</translation>
    </message>
    <message>
        <source>The yarn of end %1 is &quot;%2&quot;, but the yarn table has yarns 1 to %3.</source>
        <translation>Le fil de chaîne %1 porte le fil «&#xa0;%2&#xa0;», mais la table des fils a les fils 1 à %3.</translation>
    </message>
    <message>
        <source>The yarn of pick %1 is &quot;%2&quot;, but the yarn table has yarns 1 to %3.</source>
        <translation>La duite %1 porte le fil «&#xa0;%2&#xa0;», mais la table des fils a les fils 1 à %3.</translation>
    </message>
    <message>
        <source>[%1] names yarns, but the file has no yarn table.</source>
        <translation>[%1] désigne des fils, mais le fichier n&apos;a pas de table des fils.</translation>
    </message>
    <message>
        <source>The thickness of [%1] must be a number above 0, not &quot;%2&quot;.</source>
        <translation>L&apos;épaisseur de [%1] doit être un nombre supérieur à 0, et non «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Units must be Decipoints, Inches or Centimeters, not &quot;%1&quot;.</source>
        <translation>Units doit valoir Decipoints, Inches ou Centimeters, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The spacing of [%1] must be a number above 0, not &quot;%2&quot;.</source>
        <translation>L&apos;espacement de [%1] doit être un nombre supérieur à 0, et non «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The spacing of [%1] is too small: &quot;%2&quot; makes more than %3 threads an inch.</source>
        <translation>L&apos;espacement de [%1] est trop petit&#xa0;: «&#xa0;%2&#xa0;» donne plus de %3 fils au pouce.</translation>
    </message>
    <message>
        <source>This is not a WIF file: it has no [WIF] section.</source>
        <translation>Ce n&apos;est pas un fichier WIF&#xa0;: il n&apos;a pas de section [WIF].</translation>
    </message>
    <message>
        <source>The file has no [WEAVING] section, so the loom&apos;s shafts are not known.</source>
        <translation>Le fichier n&apos;a pas de section [WEAVING], les lames du métier ne sont donc pas connues.</translation>
    </message>
    <message>
        <source>[WEAVING] does not say how many shafts the loom has.</source>
        <translation>[WEAVING] n&apos;indique pas combien de lames a le métier.</translation>
    </message>
    <message>
        <source>The number of shafts must be a whole number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>Le nombre de lames doit être un nombre entier de %1 à %2, et non «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>The file has no [THREADING] section.</source>
        <translation>Le fichier n&apos;a pas de section [THREADING].</translation>
    </message>
    <message>
        <source>The file has neither a [TREADLING] nor a [LIFTPLAN] section.</source>
        <translation>Le fichier n&apos;a ni section [TREADLING] ni section [LIFTPLAN].</translation>
    </message>
    <message>
        <source>[WEAVING] does not say how many treadles the loom has.</source>
        <translation>[WEAVING] n&apos;indique pas combien de pédales a le métier.</translation>
    </message>
    <message>
        <source>The number of treadles must be a whole number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>Le nombre de pédales doit être un nombre entier de %1 à %2, et non «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>The draft has no warp ends.</source>
        <translation>La mise en carte n&apos;a pas de fils de chaîne.</translation>
    </message>
    <message>
        <source>The draft has no weft picks.</source>
        <translation>La mise en carte n&apos;a pas de duites.</translation>
    </message>
</context>
<context>
    <name>YarnCsv</name>
    <message>
        <source>The File Could Not Be Read As CSV. %1</source>
        <translation>Le fichier n&apos;a pas pu être lu comme CSV. %1</translation>
    </message>
    <message>
        <source>The File Is Empty. It Needs A First Row Naming The Columns, Then One Row Per Yarn.</source>
        <translation>Le fichier est vide. Il lui faut une première rangée qui nomme les colonnes, puis une rangée par fil.</translation>
    </message>
    <message>
        <source>The First Row Of The File Names No &quot;Yarn Description&quot; Column. The First Row Must Name The Columns, For Example Yarn Description, Yield, Cost, Color.</source>
        <extracomment>the column names in quotes are the file&apos;s own, in English</extracomment>
        <translation>La première rangée du fichier ne nomme pas de colonne «&#xa0;Yarn Description&#xa0;». La première rangée doit nommer les colonnes, par exemple Yarn Description, Yield, Cost, Color.</translation>
    </message>
    <message>
        <source>The First Row Of The File Names No &quot;Yield&quot; Column. Every Yarn Needs Its Yield In Yards Per Pound.</source>
        <translation>La première rangée du fichier ne nomme pas de colonne «&#xa0;Yield&#xa0;». Chaque fil a besoin de son métrage en yards par livre.</translation>
    </message>
    <message>
        <source>It Has %1 Fields, But The First Row Names %2 Columns.</source>
        <translation>Elle a %1 champs, mais la première rangée nomme %2 colonnes.</translation>
    </message>
    <message>
        <source>It Has No Yarn Description.</source>
        <translation>Elle n&apos;a pas de description du fil.</translation>
    </message>
    <message>
        <source>It Has No Yield. Every Yarn Needs Its Yield In Yards Per Pound.</source>
        <translation>Elle n&apos;a pas de métrage. Chaque fil a besoin de son métrage en yards par livre.</translation>
    </message>
    <message>
        <source>The Yield &quot;%1&quot; Is Not A Number.</source>
        <translation>Le métrage «&#xa0;%1&#xa0;» n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The Yield %1 Is Not A Number Of Yards Per Pound From 0 To 2147483647.</source>
        <translation>Le métrage %1 n&apos;est pas un nombre de yards par livre de 0 à 2147483647.</translation>
    </message>
    <message>
        <source>The Cost %1 Does Not Fit A Cost Per Pound.</source>
        <translation>Le coût %1 ne tient pas dans un prix à la livre.</translation>
    </message>
    <message>
        <source>The Cost &quot;%1&quot; Is Not A Number.</source>
        <translation>Le coût «&#xa0;%1&#xa0;» n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The Cost %1 Is Below Zero.</source>
        <translation>Le coût %1 est inférieur à zéro.</translation>
    </message>
    <message>
        <source>The Swatch &quot;%1&quot; Is Not A Colour Written Like #1F4E79.</source>
        <translation>L&apos;échantillon «&#xa0;%1&#xa0;» n&apos;est pas une couleur écrite comme #1F4E79.</translation>
    </message>
    <message>
        <source>The On Hand &quot;%1&quot; Is Not A Weight In Pounds From 0 To %2.</source>
        <translation>La quantité en stock «&#xa0;%1&#xa0;» n&apos;est pas un poids en livres de 0 à %2.</translation>
    </message>
</context>
<context>
    <name>YarnDatabase</name>
    <message>
        <source>The file is not a yarn database (%1).</source>
        <translation>Le fichier n&apos;est pas une base de données des fils (%1).</translation>
    </message>
    <message>
        <source>The table %1 is missing.</source>
        <translation>La table %1 est absente.</translation>
    </message>
    <message>
        <source>The table %1 has no column &quot;%2&quot;.</source>
        <translation>La table %1 n&apos;a pas de colonne «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The table Yarns has its columns in another order.</source>
        <translation>La table Yarns a ses colonnes dans un autre ordre.</translation>
    </message>
    <message>
        <source>The table Suppliers does not have &quot;SupplierName&quot; as its second column.</source>
        <translation>La table Suppliers n&apos;a pas «&#xa0;SupplierName&#xa0;» comme deuxième colonne.</translation>
    </message>
    <message>
        <source>Suppliers has no column &quot;%1&quot;.</source>
        <translation>Suppliers n&apos;a pas de colonne «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>YarnDatabaseHealth</name>
    <message>
        <source>%1

Detail: %2</source>
        <extracomment>%1 is the message, %2 the database engine&apos;s own words</extracomment>
        <translation>%1

Détail&#xa0;: %2</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is Damaged.
Carvolin Shows The Yarns And Suppliers It Could Read, Marked As Read Only, And Will Not Change The File.
To Get Your Whole Yarn Bank Back, Close Carvolin, Put A Copy Of The File From Your Backup In Its Place, And Start Carvolin Again.</source>
        <translation>La base de données des fils %1 est endommagée.
Carvolin affiche les fils et les fournisseurs qu&apos;il a pu lire, en lecture seule, et ne modifiera pas le fichier.
Pour retrouver toute votre banque de fils, fermez Carvolin, mettez à sa place une copie du fichier tirée de votre sauvegarde, et relancez Carvolin.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is In Use By Another Program.
Close That Program Or Wait Until It Has Finished, Then Open The Yarn Bank, Supplier, Weft Or Warp Page Again: Carvolin Tries Again Each Time.</source>
        <translation>La base de données des fils %1 est utilisée par un autre programme.
Fermez ce programme ou attendez qu&apos;il ait fini, puis rouvrez la page Banque de fils, Fournisseurs, Trame ou Chaîne&#xa0;: Carvolin réessaie à chaque fois.</translation>
    </message>
    <message>
        <source>The File %1 Is Not A Yarn Database.
Carvolin Has Not Changed It; The Yarn Bank And The Supplier List Stay Empty. Move The File Away And Start Carvolin Again To Get A New Yarn Database.</source>
        <translation>Le fichier %1 n&apos;est pas une base de données des fils.
Carvolin ne l&apos;a pas modifié&#xa0;; la banque de fils et la liste des fournisseurs restent vides. Déplacez le fichier ailleurs et relancez Carvolin pour obtenir une nouvelle base de données des fils.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is Damaged, So Carvolin Will Not Change It: Nothing Can Be Added, Edited Or Deleted.
Put A Copy Of The File From Your Backup In Its Place And Start Carvolin Again To Make Changes.</source>
        <translation>La base de données des fils %1 est endommagée, Carvolin ne la modifiera donc pas&#xa0;: rien ne peut être ajouté, modifié ou supprimé.
Mettez à sa place une copie du fichier tirée de votre sauvegarde et relancez Carvolin pour faire des modifications.</translation>
    </message>
    <message>
        <source>The Yarn Bank Server %1 Refused It. Try Again; If It Keeps Failing, Ask Whoever Looks After The Server.</source>
        <translation>Le serveur de banque de fils %1 l&apos;a refusé. Réessayez&#xa0;; si l&apos;échec se répète, demandez à la personne qui s&apos;occupe du serveur.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is Read Only. Make The File Writable For Your User (In Its Properties, Or With chmod u+w), Then Try Again.</source>
        <translation>La base de données des fils %1 est en lecture seule. Rendez le fichier accessible en écriture pour votre utilisateur (dans ses propriétés, ou avec chmod u+w), puis réessayez.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is In Use By Another Program. Close That Program Or Wait Until It Has Finished, Then Try Again.</source>
        <translation>La base de données des fils %1 est utilisée par un autre programme. Fermez ce programme ou attendez qu&apos;il ait fini, puis réessayez.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Is Damaged. Put A Copy Of The File From Your Backup In Its Place And Start Carvolin Again.</source>
        <translation>La base de données des fils %1 est endommagée. Mettez à sa place une copie du fichier tirée de votre sauvegarde et relancez Carvolin.</translation>
    </message>
    <message>
        <source>The Disk That Holds The Yarn Database %1 Is Full. Make Room On It, Then Try Again.</source>
        <translation>Le disque qui contient la base de données des fils %1 est plein. Libérez de la place, puis réessayez.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Cannot Be Reached. Check That The File And Its Folder Are There And That You May Write To Both, Then Try Again.</source>
        <translation>La base de données des fils %1 est inaccessible. Vérifiez que le fichier et son dossier sont là et que vous pouvez écrire dans les deux, puis réessayez.</translation>
    </message>
    <message>
        <source>The Yarn Database %1 Reported An Error. Try Again; If It Keeps Failing, Close Carvolin And Put A Copy Of The File From Your Backup In Its Place.</source>
        <translation>La base de données des fils %1 a signalé une erreur. Réessayez&#xa0;; si l&apos;échec se répète, fermez Carvolin et mettez à sa place une copie du fichier tirée de votre sauvegarde.</translation>
    </message>
</context>
<context>
    <name>YarnDatabaseLocation</name>
    <message>
        <source>There is no line of column names.</source>
        <translation>Il n&apos;y a pas de ligne de noms de colonnes.</translation>
    </message>
    <message>
        <source>A line has %1 fields for %2 columns.</source>
        <translation>Une ligne a %1 champs pour %2 colonnes.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The starter yield &quot;%1&quot; is not a number.</source>
        <translation>Le métrage de départ «&#xa0;%1&#xa0;» n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The starter cost &quot;%1&quot; is not a number.</source>
        <translation>Le coût de départ «&#xa0;%1&#xa0;» n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The starter yarns have an unknown column &quot;%1&quot;.</source>
        <translation>Les fils de départ ont une colonne inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The yarn database %1 cannot be used.
%2
The yarn bank and the supplier list stay empty; the file has not been changed.</source>
        <translation>La base de données des fils %1 ne peut pas être utilisée.
%2
La banque de fils et la liste des fournisseurs restent vides&#xa0;; le fichier n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>No folder could be made to keep the yarn database in (%1).
The yarn bank and the supplier list stay empty.</source>
        <translation>Aucun dossier n&apos;a pu être créé pour y garder la base de données des fils (%1).
La banque de fils et la liste des fournisseurs restent vides.</translation>
    </message>
    <message>
        <source>Your Yarn Database %1 Is In The Build Folder, Where Cleaning Or Removing The Build Would Take It, So It Has Been Copied To %2.
Carvolin Uses The Copy From Now On; The File In The Build Folder Is Left As It Was. Keep Your Backups Of The Copy.</source>
        <translation>Votre base de données des fils %1 se trouve dans le dossier de compilation, où nettoyer ou supprimer la compilation l&apos;emporterait&#xa0;; elle a donc été copiée dans %2.
Carvolin utilise désormais la copie&#xa0;; le fichier du dossier de compilation est laissé tel quel. Gardez vos sauvegardes de la copie.</translation>
    </message>
    <message>
        <source>Your Yarn Database %1 Is In A Folder Where Carvolin May Not Make Changes, So It Has Been Copied To %2.
Carvolin Uses The Copy From Now On; The File Beside The Program Is Left As It Was. Keep Your Backups Of The Copy.</source>
        <translation>Votre base de données des fils %1 se trouve dans un dossier où Carvolin ne peut pas faire de modifications&#xa0;; elle a donc été copiée dans %2.
Carvolin utilise désormais la copie&#xa0;; le fichier à côté du programme est laissé tel quel. Gardez vos sauvegardes de la copie.</translation>
    </message>
    <message>
        <source>Your Yarn Database %1 Could Not Be Copied To %2, So Carvolin Uses It Where It Is, In The Build Folder, Where Cleaning Or Removing The Build Would Take It.
Make Room In %3, Then Start Carvolin Again.</source>
        <translation>Votre base de données des fils %1 n&apos;a pas pu être copiée dans %2&#xa0;; Carvolin l&apos;utilise donc là où elle est, dans le dossier de compilation, où nettoyer ou supprimer la compilation l&apos;emporterait.
Libérez de la place dans %3, puis relancez Carvolin.</translation>
    </message>
    <message>
        <source>Your Yarn Database %1 Could Not Be Copied To %2, So Carvolin Reads It Where It Is And Cannot Save Changes To It.
Make Room In %3 Or Make The Program&apos;s Folder Writable, Then Start Carvolin Again.</source>
        <translation>Votre base de données des fils %1 n&apos;a pas pu être copiée dans %2&#xa0;; Carvolin la lit donc là où elle est et ne peut pas y enregistrer de modifications.
Libérez de la place dans %3 ou rendez le dossier du programme accessible en écriture, puis relancez Carvolin.</translation>
    </message>
    <message>
        <source>The yarn database %1 could not be made.
%2
The yarn bank and the supplier list stay empty.</source>
        <translation>La base de données des fils %1 n&apos;a pas pu être créée.
%2
La banque de fils et la liste des fournisseurs restent vides.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Ce n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>It cannot be opened: %1</source>
        <translation>Il ne peut pas être ouvert&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>carvolin::ClothCanvas</name>
    <message>
        <source>Cloth</source>
        <translation>Tissu</translation>
    </message>
    <message>
        <source>The cloth as woven; arrow keys and Page Up and Page Down move along it</source>
        <translation>Le tissu tel que tissé&#xa0;; les flèches et les touches Page précédente et Page suivante le font défiler</translation>
    </message>
    <message>
        <source>in</source>
        <extracomment>the ruler&apos;s unit: inches or centimetres, abbreviated</extracomment>
        <translation>po</translation>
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
        <translation>Saisir la construction de base du tissu</translation>
    </message>
    <message>
        <source>Construction</source>
        <translation>Construction</translation>
    </message>
    <message>
        <source>Note: See Instructions for clarification of each item - Click on Instructions above</source>
        <translation>Remarque&#xa0;: consultez le mode d&apos;emploi pour le détail de chaque élément - cliquez sur Mode d&apos;emploi ci-dessus</translation>
    </message>
    <message>
        <source>Warp:</source>
        <translation>Chaîne&#xa0;:</translation>
    </message>
    <message>
        <source>Weft:</source>
        <translation>Trame&#xa0;:</translation>
    </message>
    <message>
        <source>Warp Pattern Repeat:</source>
        <translation>Rapport de chaîne&#xa0;:</translation>
    </message>
    <message>
        <source>Number of Repeats of Warp Pattern:</source>
        <translation>Nombre de rapports de chaîne&#xa0;:</translation>
    </message>
    <message>
        <source>Estimate of Warp Waste -  Yarn That Cannot Be Woven - Inches</source>
        <translation>Estimation de la perte de chaîne - fil qui ne peut pas être tissé - pouces</translation>
    </message>
    <message>
        <source>Length of Warp - Yards:</source>
        <translation>Longueur de chaîne - yards&#xa0;:</translation>
    </message>
    <message>
        <source>Reed Width - Width of Yarn In Reed - Inches:</source>
        <translation>Largeur au peigne - largeur du fil au peigne - pouces&#xa0;:</translation>
    </message>
    <message>
        <source>Weft Pattern Repeat - Number of Weft Shots in 1 Repeat:</source>
        <translation>Rapport de trame - nombre de duites dans 1 rapport&#xa0;:</translation>
    </message>
    <message>
        <source>Number Of Weft Shots / Inch - Picks / Inch:</source>
        <translation>Nombre de duites / pouce - réduction trame&#xa0;:</translation>
    </message>
    <message>
        <source>File Read:</source>
        <translation>Fichier lu&#xa0;:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Menu principal - faites un choix pour continuer</translation>
    </message>
    <message>
        <source>Estimate of Warp Waste -  Yarn That Cannot Be Woven - %1</source>
        <translation>Estimation de la perte de chaîne - fil qui ne peut pas être tissé - %1</translation>
    </message>
    <message>
        <source>Length of Warp - %1:</source>
        <translation>Longueur de chaîne - %1&#xa0;:</translation>
    </message>
    <message>
        <source>Reed Width - Width of Yarn In Reed - %1:</source>
        <translation>Largeur au peigne - largeur du fil au peigne - %1&#xa0;:</translation>
    </message>
    <message>
        <source>Number Of Weft Shots / %1 - Picks / %1:</source>
        <translation>Nombre de duites / %1 - duites au %1&#xa0;:</translation>
    </message>
    <message>
        <source>Check The Construction</source>
        <translation>Vérifiez la construction</translation>
    </message>
    <message>
        <source>Enter Weft Information</source>
        <translation>Saisir la trame</translation>
    </message>
    <message>
        <source>The Yarns Of The Draft Could Not Be Added - %1</source>
        <translation>Les fils de la mise en carte n&apos;ont pas pu être ajoutés - %1</translation>
    </message>
</context>
<context>
    <name>carvolin::ConverterPage</name>
    <message>
        <source>Yarn Size Converter</source>
        <translation>Convertisseur de titres</translation>
    </message>
    <message>
        <source>Convert Yarn Size </source>
        <translation>Convertir le titre </translation>
    </message>
    <message>
        <source>Use Yield</source>
        <translation>Utiliser le métrage</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Type a size in any box and press Enter.
Cotton, Lea, Metric: count / ply (20/2).
All the others: ply / count (2/20).</source>
        <translation>Tapez un titre dans une case et appuyez sur Entrée.
Coton, lin (lea), métrique&#xa0;: titre / brins (20/2).
Tous les autres&#xa0;: brins / titre (2/20).</translation>
    </message>
    <message>
        <source>Cotton Count:</source>
        <translation>Titre coton anglais (Ne)&#xa0;:</translation>
    </message>
    <message>
        <source>Worsted Count:</source>
        <translation>Titre laine peignée anglais&#xa0;:</translation>
    </message>
    <message>
        <source>Wool Run:</source>
        <translation>Titre laine (run)&#xa0;:</translation>
    </message>
    <message>
        <source>Lea and Cut:</source>
        <translation>Titre lin (lea)&#xa0;:</translation>
    </message>
    <message>
        <source>Ply / Grains:</source>
        <translation>Brins / grain&#xa0;:</translation>
    </message>
    <message>
        <source>Yards / Pound:</source>
        <translation>Yards / livre&#xa0;:</translation>
    </message>
    <message>
        <source>Grains / 50 yards:</source>
        <translation>Grains / 50 yards&#xa0;:</translation>
    </message>
    <message>
        <source>Grains / 120 yards:</source>
        <translation>Grains / 120 yards&#xa0;:</translation>
    </message>
    <message>
        <source>Metric Count: </source>
        <translation>Numéro métrique (Nm)&#xa0;: </translation>
    </message>
    <message>
        <source>Denier Grams / 9000 M: </source>
        <extracomment>Denier, Dtex and Tex are the count systems&apos; own names</extracomment>
        <translation>Denier grammes / 9000 m&#xa0;: </translation>
    </message>
    <message>
        <source>Dtex Grams / 10000 M: </source>
        <translation>Dtex grammes / 10000 m&#xa0;: </translation>
    </message>
    <message>
        <source>Tex Grams / 1000 M: </source>
        <translation>Tex grammes / 1000 m&#xa0;: </translation>
    </message>
    <message>
        <source>Meters / Kilogram: </source>
        <translation>Mètres / kilogramme&#xa0;: </translation>
    </message>
</context>
<context>
    <name>carvolin::DesignDocument</name>
    <message>
        <source>The Design Was Saved, But Its Draft Could Not Be Written To %1 (%2).<byte value="xd"/>
Please Save The Design Again In Another Folder.</source>
        <translation>Le modèle a été enregistré, mais sa mise en carte n&apos;a pas pu être écrite dans %1 (%2).<byte value="xd"/>
Veuillez enregistrer de nouveau le modèle dans un autre dossier.</translation>
    </message>
    <message>
        <source>The Draft Kept Beside The Design, %1, Cannot Be Read.<byte value="xd"/>
%2<byte value="xd"/>
The Design Is Shown Without Its Draft.</source>
        <translation>La mise en carte gardée à côté du modèle, %1, ne peut pas être lue.<byte value="xd"/>
%2<byte value="xd"/>
Le modèle est affiché sans sa mise en carte.</translation>
    </message>
    <message>
        <source>Save Fabric Data</source>
        <translation>Enregistrer les données du tissu</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 existe déjà.<byte value="xd"/>
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Read Fabric Data</source>
        <translation>Ouvrir les données du tissu</translation>
    </message>
    <message>
        <source>This Fabric File Can No Longer Be Found:
%1
It Has Been Taken Off The List Of Recent Designs. Use Read File To Look For It Elsewhere.</source>
        <translation>Ce fichier de tissu est introuvable&#xa0;:
%1
Il a été retiré de la liste des modèles récents. Utilisez Ouvrir un fichier pour le chercher ailleurs.</translation>
    </message>
    <message>
        <source>Recover The Fabric You Were Working On?
%1, Last Changed %2</source>
        <translation>Récupérer le tissu sur lequel vous travailliez&#xa0;?
%1, modifié pour la dernière fois %2</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Save Changes To This Fabric?</source>
        <translation>Enregistrer les modifications de ce tissu&#xa0;?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <extracomment>the name of a design not yet saved</extracomment>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>carvolin::DraftCanvas</name>
    <message>
        <source>Threading</source>
        <translation>Rentrage</translation>
    </message>
    <message>
        <source>Tie-Up</source>
        <translation>Attachage</translation>
    </message>
    <message>
        <source>Liftplan</source>
        <translation>Plan de levée</translation>
    </message>
    <message>
        <source>Treadling</source>
        <translation>Marchure</translation>
    </message>
    <message>
        <source>End %1, shaft %2, threaded</source>
        <translation>Fil de chaîne %1, lame %2, rentré</translation>
    </message>
    <message>
        <source>End %1, shaft %2, not threaded</source>
        <translation>Fil de chaîne %1, lame %2, non rentré</translation>
    </message>
    <message>
        <source>Treadle %1, shaft %2, tied</source>
        <translation>Pédale %1, lame %2, attachée</translation>
    </message>
    <message>
        <source>Treadle %1, shaft %2, not tied</source>
        <translation>Pédale %1, lame %2, non attachée</translation>
    </message>
    <message>
        <source>Pick %1, shaft %2, lifted</source>
        <translation>Duite %1, lame %2, levée</translation>
    </message>
    <message>
        <source>Pick %1, shaft %2, not lifted</source>
        <translation>Duite %1, lame %2, non levée</translation>
    </message>
    <message>
        <source>Pick %1, treadle %2, pressed</source>
        <translation>Duite %1, pédale %2, enfoncée</translation>
    </message>
    <message>
        <source>Pick %1, treadle %2, not pressed</source>
        <translation>Duite %1, pédale %2, non enfoncée</translation>
    </message>
    <message>
        <source>End %1, yarn %2</source>
        <translation>Fil de chaîne %1, fil %2</translation>
    </message>
    <message>
        <source>End %1, yarn no yarn</source>
        <translation>Fil de chaîne %1, aucun fil</translation>
    </message>
    <message>
        <source>Pick %1, yarn %2</source>
        <translation>Duite %1, fil %2</translation>
    </message>
    <message>
        <source>Pick %1, yarn no yarn</source>
        <translation>Duite %1, aucun fil</translation>
    </message>
</context>
<context>
    <name>carvolin::DraftEditorWindow</name>
    <message>
        <source>Draft Editor</source>
        <translation>Éditeur de mise en carte</translation>
    </message>
    <message>
        <source>&amp;Draft</source>
        <translation>&amp;Mise en carte</translation>
    </message>
    <message>
        <source>&amp;New Draft…</source>
        <translation>&amp;Nouvelle mise en carte…</translation>
    </message>
    <message>
        <source>&amp;Export WIF…</source>
        <translation>&amp;Exporter en WIF…</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Mise en carte</translation>
    </message>
    <message>
        <source>&amp;Print Draft…</source>
        <translation>&amp;Imprimer la mise en carte…</translation>
    </message>
    <message>
        <source>Save Draft As P&amp;DF…</source>
        <translation>Enregistrer la mise en carte en P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Threads</source>
        <translation>&amp;Fils</translation>
    </message>
    <message>
        <source>Insert Ends</source>
        <translation>Insérer des fils de chaîne</translation>
    </message>
    <message>
        <source>Insert Picks</source>
        <translation>Insérer des duites</translation>
    </message>
    <message>
        <source>How Many Ends To Insert Before The Cursor?</source>
        <translation>Combien de fils de chaîne insérer avant le curseur&#xa0;?</translation>
    </message>
    <message>
        <source>How Many Picks To Insert Before The Cursor?</source>
        <translation>Combien de duites insérer avant le curseur&#xa0;?</translation>
    </message>
    <message>
        <source>Delete Ends</source>
        <translation>Supprimer des fils de chaîne</translation>
    </message>
    <message>
        <source>Delete Picks</source>
        <translation>Supprimer des duites</translation>
    </message>
    <message>
        <source>How Many Ends To Delete From The Cursor?</source>
        <translation>Combien de fils de chaîne supprimer à partir du curseur&#xa0;?</translation>
    </message>
    <message>
        <source>How Many Picks To Delete From The Cursor?</source>
        <translation>Combien de duites supprimer à partir du curseur&#xa0;?</translation>
    </message>
    <message>
        <source>Insert &amp;Ends…</source>
        <translation>Insérer des fils de &amp;chaîne…</translation>
    </message>
    <message>
        <source>&amp;Delete Ends…</source>
        <translation>&amp;Supprimer des fils de chaîne…</translation>
    </message>
    <message>
        <source>Insert &amp;Picks…</source>
        <translation>Insérer des &amp;duites…</translation>
    </message>
    <message>
        <source>De&amp;lete Picks…</source>
        <translation>Supprimer des d&amp;uites…</translation>
    </message>
    <message>
        <source>&amp;Repeat Selection…</source>
        <translation>&amp;Répéter la sélection…</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>How Many Times In All Should The Selection Be Laid?</source>
        <translation>Combien de fois en tout la sélection doit-elle être posée&#xa0;?</translation>
    </message>
    <message>
        <source>Re&amp;verse Selection</source>
        <translation>&amp;Inverser la sélection</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>&amp;Mirror Selection Into A Point</source>
        <translation>&amp;Miroir de la sélection en pointe</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>&amp;Straight Draw</source>
        <translation>Ren&amp;trage suivi</translation>
    </message>
    <message>
        <source>P&amp;oint Draw</source>
        <translation>Rentrage à r&amp;etour</translation>
    </message>
    <message>
        <source>Rose&amp;path</source>
        <translation>Rosen&amp;gång</translation>
    </message>
    <message>
        <source>&amp;Treadle As Drawn In</source>
        <translation>Marchure selon le re&amp;ntrage</translation>
    </message>
    <message>
        <source>Treadle As Drawn In</source>
        <translation>Marchure selon le rentrage</translation>
    </message>
    <message>
        <source>&amp;Copy Warp Yarns To Weft</source>
        <translation>C&amp;opier les fils de chaîne dans la trame</translation>
    </message>
    <message>
        <source>Copy Warp Yarns</source>
        <translation>Copier les fils de chaîne</translation>
    </message>
    <message>
        <source>Thread &amp;As Treadled</source>
        <translation>Rentrage selon la m&amp;archure</translation>
    </message>
    <message>
        <source>Thread As Treadled</source>
        <translation>Rentrage selon la marchure</translation>
    </message>
    <message>
        <source>&amp;Loom</source>
        <translation>Mé&amp;tier</translation>
    </message>
    <message>
        <source>Use A &amp;Liftplan</source>
        <translation>Utiliser un &amp;plan de levée</translation>
    </message>
    <message>
        <source>Liftplan</source>
        <translation>Plan de levée</translation>
    </message>
    <message>
        <source>Tie-Up</source>
        <translation>Attachage</translation>
    </message>
    <message>
        <source>&amp;Sinking Shed</source>
        <translation>Foule &amp;descendante</translation>
    </message>
    <message>
        <source>Shed</source>
        <extracomment>the name of the step that turns the shed rising or sinking, in its messages</extracomment>
        <translation>Foule</translation>
    </message>
    <message>
        <source>Se&amp;veral Treadles A Pick</source>
        <translation>Plusieurs pédales par d&amp;uite</translation>
    </message>
    <message>
        <source>S&amp;hafts:</source>
        <translation>&amp;Lames&#xa0;:</translation>
    </message>
    <message>
        <source>T&amp;readles:</source>
        <translation>&amp;Pédales&#xa0;:</translation>
    </message>
    <message>
        <source>Shafts</source>
        <translation>Lames</translation>
    </message>
    <message>
        <source>Treadles</source>
        <translation>Pédales</translation>
    </message>
    <message>
        <source>&amp;Yarn:</source>
        <translation>F&amp;il&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <translation>&amp;Numérotation&#xa0;:</translation>
    </message>
    <message>
        <source>Every 4</source>
        <extracomment>the threads are numbered every 4 threads</extracomment>
        <translation>Tous les 4</translation>
    </message>
    <message>
        <source>Every 10</source>
        <translation>Tous les 10</translation>
    </message>
    <message>
        <source>End 1 At The Ri&amp;ght</source>
        <translation>Fil &amp;1 à droite</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Check Floats Longer Than</source>
        <translation>&amp;Vérifier les flottés plus longs que</translation>
    </message>
    <message>
        <source>Float Limit</source>
        <translation>Flotté maximal</translation>
    </message>
    <message>
        <source>Float Limit Unit</source>
        <translation>Unité du flotté maximal</translation>
    </message>
    <message>
        <source>Threads</source>
        <extracomment>the unit a float&apos;s length is given in: a count of threads</extracomment>
        <translation>Fils</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>Centimetres</source>
        <translation>Centimètres</translation>
    </message>
    <message>
        <source>&amp;Floats Over The Limit:</source>
        <translation>Flottés au-delà de la limit&amp;e&#xa0;:</translation>
    </message>
    <message>
        <source>Cloth Cost</source>
        <translation>Coût du tissu</translation>
    </message>
    <message>
        <source>Please Enter A Whole Number Of 1 Or More</source>
        <translation>Veuillez saisir un nombre entier de 1 ou plus</translation>
    </message>
    <message>
        <source>Paint Yarn</source>
        <translation>Fil à peindre</translation>
    </message>
    <message>
        <source>(Choose Threads, No Painting)</source>
        <translation>(Choisir des fils, sans peindre)</translation>
    </message>
    <message>
        <source>Longest warp float: %1 picks, at end %2.</source>
        <translation>Flotté de chaîne le plus long&#xa0;: %1 duites, au fil %2.</translation>
    </message>
    <message>
        <source>Longest weft float: %1 ends, at pick %2.</source>
        <translation>Flotté de trame le plus long&#xa0;: %1 fils, à la duite %2.</translation>
    </message>
    <message>
        <source>Longest warp float: %1 picks (%2 cm), at end %3.</source>
        <translation>Flotté de chaîne le plus long&#xa0;: %1 duites (%2 cm), au fil %3.</translation>
    </message>
    <message>
        <source>Longest weft float: %1 ends (%2 cm), at pick %3.</source>
        <translation>Flotté de trame le plus long&#xa0;: %1 fils (%2 cm), à la duite %3.</translation>
    </message>
    <message>
        <source>Longest warp float: %1 picks (%2 in), at end %3.</source>
        <translation>Flotté de chaîne le plus long&#xa0;: %1 duites (%2 po), au fil %3.</translation>
    </message>
    <message>
        <source>Longest weft float: %1 ends (%2 in), at pick %3.</source>
        <translation>Flotté de trame le plus long&#xa0;: %1 fils (%2 po), à la duite %3.</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… et %1 de plus</translation>
    </message>
    <message>
        <source>No float is over the limit.</source>
        <translation>Aucun flotté ne dépasse la limite.</translation>
    </message>
    <message>
        <source>Cloth Costs %1 A Metre (Weft And Warp)</source>
        <translation>Le tissu coûte %1 le mètre (trame et chaîne)</translation>
    </message>
    <message>
        <source>Cloth Costs %1 A Yard (Weft And Warp)</source>
        <translation>Le tissu coûte %1 le yard (trame et chaîne)</translation>
    </message>
    <message>
        <source>Start From A Straight Draw And A Plain Tie-Up?
Yes: A Straight Draw, Each Treadle Tied To One Shaft, Treadled Straight.
No: An Empty Draft: No End Threaded, Nothing Tied Up Or Treadled.</source>
        <translation>Partir d&apos;un rentrage suivi et d&apos;un attachage simple&#xa0;?
Oui&#xa0;: un rentrage suivi, chaque pédale attachée à une lame, marchure suivie.
Non&#xa0;: une mise en carte vide&#xa0;: aucun fil rentré, rien d&apos;attaché ni de marché.</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Nouvelle mise en carte</translation>
    </message>
    <message>
        <source>Please Enter A Whole Number From 1 To %1</source>
        <translation>Veuillez saisir un nombre entier de 1 à %1</translation>
    </message>
    <message>
        <source>How Many Ends (1 To %1; Offered: %2)</source>
        <translation>Combien de fils de chaîne (1 à %1&#xa0;; proposé&#xa0;: %2)</translation>
    </message>
    <message>
        <source>How Many Picks (1 To %1; Offered: %2)</source>
        <translation>Combien de duites (1 à %1&#xa0;; proposé&#xa0;: %2)</translation>
    </message>
    <message>
        <source>How Many Shafts (1 To %1; Offered: %2)</source>
        <translation>Combien de lames (1 à %1&#xa0;; proposé&#xa0;: %2)</translation>
    </message>
    <message>
        <source>How Many Treadles (1 To %1; Offered: %2)</source>
        <translation>Combien de pédales (1 à %1&#xa0;; proposé&#xa0;: %2)</translation>
    </message>
    <message>
        <source>Save Draft As PDF</source>
        <translation>Enregistrer la mise en carte en PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>carvolin::DraftYarnsWindow</name>
    <message>
        <source>Yarns Of The Draft</source>
        <translation>Fils de la mise en carte</translation>
    </message>
    <message>
        <source>Choose The Yarn From The Yarn Bank For Each Yarn Of The Draft (%1 Ends, %2 Picks). The Guess Is By Name, Else By The Nearest Colour.</source>
        <translation>Choisissez dans la banque de fils le fil de chaque fil de la mise en carte (%1 fils de chaîne, %2 duites). La proposition se fait d&apos;après le nom, sinon d&apos;après la couleur la plus proche.</translation>
    </message>
    <message>
        <source>Choose The Yarn From The Yarn Bank For Each Yarn Of The Draft &quot;%1&quot; (%2 Ends, %3 Picks). The Guess Is By Name, Else By The Nearest Colour.</source>
        <translation>Choisissez dans la banque de fils le fil de chaque fil de la mise en carte «&#xa0;%1&#xa0;» (%2 fils de chaîne, %3 duites). La proposition se fait d&apos;après le nom, sinon d&apos;après la couleur la plus proche.</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Côté</translation>
    </message>
    <message>
        <source>Yarn In The Draft</source>
        <translation>Fil de la mise en carte</translation>
    </message>
    <message>
        <source>Ends Or Picks</source>
        <translation>Fils de chaîne ou duites</translation>
    </message>
    <message>
        <source>Yarn From The Yarn Bank</source>
        <translation>Fil de la banque de fils</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Chaîne</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Trame</translation>
    </message>
    <message>
        <source>%1 Ends</source>
        <translation>%1 fils de chaîne</translation>
    </message>
    <message>
        <source>%1 Picks</source>
        <translation>%1 duites</translation>
    </message>
    <message>
        <source>Yarn From The Yarn Bank For %1</source>
        <translation>Fil de la banque de fils pour %1</translation>
    </message>
    <message>
        <source>&amp;Add To Yarn Bank</source>
        <translation>&amp;Ajouter à la banque de fils</translation>
    </message>
    <message>
        <source>Add the chosen row&apos;s yarn of the draft to the yarn bank</source>
        <translation>Ajouter à la banque de fils le fil de la mise en carte de la rangée choisie</translation>
    </message>
    <message>
        <source>&amp;Use These Yarns</source>
        <translation>&amp;Utiliser ces fils</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>(Choose A Yarn)</source>
        <translation>(Choisir un fil)</translation>
    </message>
    <message>
        <source>Please Choose The Row Of The Yarn To Add To The Yarn Bank.</source>
        <translation>Veuillez choisir la rangée du fil à ajouter à la banque de fils.</translation>
    </message>
    <message>
        <source>The Draft Does Not Give The %2 Of %1.<byte value="xd"/>
Please Enter Its %2:</source>
        <translation>La mise en carte n&apos;indique pas la valeur «&#xa0;%2&#xa0;» de %1.<byte value="xd"/>
Veuillez saisir la valeur «&#xa0;%2&#xa0;»&#xa0;:</translation>
    </message>
    <message>
        <source>Add To Yarn Bank</source>
        <translation>Ajouter à la banque de fils</translation>
    </message>
    <message>
        <source>The %2 Must Be A Whole Number Above 0, Not &quot;%1&quot;.<byte value="xd"/>
The Yarn Was Not Added.</source>
        <translation>La valeur «&#xa0;%2&#xa0;» doit être un nombre entier supérieur à 0, et non «&#xa0;%1&#xa0;».<byte value="xd"/>
Le fil n&apos;a pas été ajouté.</translation>
    </message>
    <message>
        <source>%1 Could Not Be Added To The Yarn Bank (%2).<byte value="xd"/>
The Yarn Bank Is As It Was.</source>
        <translation>%1 n&apos;a pas pu être ajouté à la banque de fils (%2).<byte value="xd"/>
La banque de fils est restée telle quelle.</translation>
    </message>
    <message>
        <source>Please Choose A Yarn From The Yarn Bank For %1, Or Add It To The Yarn Bank.</source>
        <translation>Veuillez choisir un fil de la banque de fils pour %1, ou l&apos;ajouter à la banque de fils.</translation>
    </message>
    <message>
        <source>Check The Construction Of The Draft And Click Next</source>
        <translation>Vérifiez la construction de la mise en carte et cliquez sur Suivant</translation>
    </message>
    <message>
        <source>Enter The Length Of Warp And The Warp Waste For The Draft</source>
        <translation>Saisissez la longueur de chaîne et la perte de chaîne de la mise en carte</translation>
    </message>
</context>
<context>
    <name>carvolin::FabricPreviewWindow</name>
    <message>
        <source>Fabric Preview</source>
        <translation>Aperçu du tissu</translation>
    </message>
    <message>
        <source>&amp;Weave:</source>
        <translation>&amp;Armure&#xa0;:</translation>
    </message>
    <message>
        <source>Weave</source>
        <translation>Armure</translation>
    </message>
    <message>
        <source>&amp;Fit Width</source>
        <translation>A&amp;juster à la largeur</translation>
    </message>
    <message>
        <source>The whole width of the warp in the window</source>
        <translation>Toute la largeur de la chaîne dans la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>An inch of cloth an inch on this screen</source>
        <translation>Un pouce de tissu fait un pouce à l&apos;écran</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Closer (Ctrl++)</source>
        <translation>Plus près (Ctrl++)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Zoom arrière</translation>
    </message>
    <message>
        <source>Further away (Ctrl+-)</source>
        <translation>Plus loin (Ctrl+-)</translation>
    </message>
    <message>
        <source>&amp;Ruler:</source>
        <translation>&amp;Règle&#xa0;:</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Règle</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>Centimetres</source>
        <translation>Centimètres</translation>
    </message>
    <message>
        <source>&amp;Colours:</source>
        <translation>&amp;Couleurs&#xa0;:</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Of The Yarns Chosen</source>
        <translation>Des fils choisis</translation>
    </message>
    <message>
        <source>Of The Draft</source>
        <translation>De la mise en carte</translation>
    </message>
    <message>
        <source>&amp;Save Picture…</source>
        <translation>&amp;Enregistrer l&apos;image…</translation>
    </message>
    <message>
        <source>Write the cloth to a PNG picture</source>
        <translation>Écrire le tissu dans une image PNG</translation>
    </message>
    <message>
        <source>&amp;Draft Editor</source>
        <translation>É&amp;diteur de mise en carte</translation>
    </message>
    <message>
        <source>Draw and change the draft the cloth is woven from</source>
        <translation>Dessiner et modifier la mise en carte d&apos;après laquelle le tissu est tissé</translation>
    </message>
    <message>
        <source>&amp;Yarns:</source>
        <translation>&amp;Fils&#xa0;:</translation>
    </message>
    <message>
        <source>Yarns</source>
        <translation>Fils</translation>
    </message>
    <message>
        <source>The design&apos;s own draft is drawn</source>
        <translation>La mise en carte propre au modèle est dessinée</translation>
    </message>
    <message>
        <source>no colour</source>
        <extracomment>stands where a yarn&apos;s colour name would</extracomment>
        <translation>sans couleur</translation>
    </message>
    <message>
        <source>Warp: %1 - %2 - %3 of the warp</source>
        <extracomment>%1 is the yarn, %2 its colour, %3 its share, as &quot;12.5%&quot;</extracomment>
        <translation>Chaîne&#xa0;: %1 - %2 - %3 de la chaîne</translation>
    </message>
    <message>
        <source>Weft: %1 - %2 - %3 of the weft</source>
        <translation>Trame&#xa0;: %1 - %2 - %3 de la trame</translation>
    </message>
    <message>
        <source>The design&apos;s yarns are no longer the draft&apos;s: the draft is drawn in its own colours</source>
        <translation>Les fils du modèle ne sont plus ceux de la mise en carte&#xa0;: la mise en carte est dessinée dans ses propres couleurs</translation>
    </message>
    <message>
        <source>Shown at %1% of actual size, the whole width</source>
        <translation>Affiché à %1% de la taille réelle, toute la largeur</translation>
    </message>
    <message>
        <source>Shown at %1% of actual size</source>
        <translation>Affiché à %1% de la taille réelle</translation>
    </message>
    <message>
        <source>Size Of The Picture In Pixels, Width x Height (For Example 1200 x 800):</source>
        <translation>Taille de l&apos;image en pixels, largeur x hauteur (par exemple 1200 x 800)&#xa0;:</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>The Size Of The Picture Must Be Two Whole Numbers From 16 To 10000, Such As 1200 x 800 - Please Try Again</source>
        <translation>La taille de l&apos;image doit être deux nombres entiers de 16 à 10000, comme 1200 x 800 - veuillez réessayer</translation>
    </message>
    <message>
        <source>PNG Pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>The Picture Could Not Be Written To %1 - Please Choose Another Folder Or Name</source>
        <translation>L&apos;image n&apos;a pas pu être écrite dans %1 - veuillez choisir un autre dossier ou nom</translation>
    </message>
</context>
<context>
    <name>carvolin::InstructionsWindow</name>
    <message>
        <source>Instructions</source>
        <translation>Mode d&apos;emploi</translation>
    </message>
</context>
<context>
    <name>carvolin::MainFrame</name>
    <message>
        <source>Your Yarn Bank Has Been Made, With A Few Starter Yarns, At:
%1

Copy This File To Keep A Backup Of Your Yarns.</source>
        <translation>Votre banque de fils a été créée, avec quelques fils de départ, ici&#xa0;:
%1

Copiez ce fichier pour garder une sauvegarde de vos fils.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>The Recovery File Could Not Be Written: %1</source>
        <translation>Le fichier de récupération n&apos;a pas pu être écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>Fa&amp;bric Preview</source>
        <translation>A&amp;perçu du tissu</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About Carvolin</source>
        <translation>À &amp;propos de Carvolin</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Yarn Bank &amp;Table</source>
        <translation>&amp;Tableau de la banque de fils</translation>
    </message>
    <message>
        <source>&amp;Draft Editor</source>
        <translation>Éditeur de mise en &amp;carte</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Unités</translation>
    </message>
    <message>
        <source>&amp;Imperial - Inches, Yards And Pounds</source>
        <translation>&amp;Impérial - pouces, yards et livres</translation>
    </message>
    <message>
        <source>&amp;Metric - Centimetres, Metres And Kilograms</source>
        <translation>&amp;Métrique - centimètres, mètres et kilogrammes</translation>
    </message>
    <message>
        <source>&amp;On Hand Counts In</source>
        <translation>&amp;Stock compté en</translation>
    </message>
    <message>
        <source>&amp;Pounds Or Kilograms</source>
        <translation>&amp;Livres ou kilogrammes</translation>
    </message>
    <message>
        <source>&amp;Ounces Or Grams</source>
        <translation>&amp;Onces ou grammes</translation>
    </message>
    <message>
        <source>About Carvolin</source>
        <translation>À propos de Carvolin</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Make &amp;New Fabric</source>
        <translation>&amp;Nouveau tissu</translation>
    </message>
    <message>
        <source>&amp;Read File</source>
        <translation>&amp;Ouvrir un fichier</translation>
    </message>
    <message>
        <source>&amp;Plan From Finished Size...</source>
        <translation>&amp;Planifier d&apos;après les dimensions finies...</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>Yarn Bank &amp;Location…</source>
        <translation>&amp;Emplacement de la banque de fils…</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Written To %1</source>
        <translation>Écrit dans %1</translation>
    </message>
    <message>
        <source>Enter Basic Construction Of Fabric</source>
        <translation>Saisir la construction de base du tissu</translation>
    </message>
    <message>
        <source>Do You Want To Save Fabric Construction ?</source>
        <translation>Voulez-vous enregistrer la construction du tissu&#xa0;?</translation>
    </message>
    <message>
        <source>Save Data ?</source>
        <translation>Enregistrer les données&#xa0;?</translation>
    </message>
    <message>
        <source>%1

The Yarn Bank Chosen Before Is Used Instead.</source>
        <translation>%1

La banque de fils choisie auparavant est utilisée à la place.</translation>
    </message>
    <message>
        <source>%1

The Yarn Bank Shows No Yarns Until The Server Answers; File &gt; Yarn Bank Location… Chooses Another Place.</source>
        <translation>%1

La banque de fils n&apos;affiche aucun fil tant que le serveur ne répond pas&#xa0;; Fichier &gt; Emplacement de la banque de fils… permet d&apos;en choisir un autre.</translation>
    </message>
</context>
<context>
    <name>carvolin::MainMenuPage</name>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Menu principal - faites un choix pour continuer</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Yarn weight and cost planning for hand weavers
Version %1</source>
        <translation>Calcul du poids et du coût des fils pour le tissage à la main
Version %1</translation>
    </message>
    <message>
        <source>New Work</source>
        <translation>Nouveau travail</translation>
    </message>
    <message>
        <source> Read Saved Fabric </source>
        <translation> Ouvrir un tissu enregistré </translation>
    </message>
    <message>
        <source>  Make New         Fabric</source>
        <extracomment>the run of blanks sets where the caption breaks into two lines on its button</extracomment>
        <translation>  Nouveau         tissu</translation>
    </message>
    <message>
        <source>Convert Yarn        Size</source>
        <extracomment>the run of blanks sets where the caption breaks into two lines on its button</extracomment>
        <translation>Convertir le titre</translation>
    </message>
    <message>
        <source>    Yarn Information</source>
        <translation>    Informations sur les fils</translation>
    </message>
    <message>
        <source>  Supplier Information</source>
        <translation>  Informations sur les fournisseurs</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Show Weft</source>
        <translation>Afficher la trame</translation>
    </message>
    <message>
        <source>Show Warp</source>
        <translation>Afficher la chaîne</translation>
    </message>
    <message>
        <source> List Of Materials</source>
        <translation> Liste des matériaux</translation>
    </message>
    <message>
        <source>Plan From Finished Size</source>
        <translation>Planifier d&apos;après les dimensions finies</translation>
    </message>
    <message>
        <source>Show Weft Yarns</source>
        <translation>Afficher les fils de trame</translation>
    </message>
    <message>
        <source>Show Warp Yarns</source>
        <translation>Afficher les fils de chaîne</translation>
    </message>
</context>
<context>
    <name>carvolin::MaterialBillPage</name>
    <message>
        <source>Bill Of Material Form - Make Selection To Proceed</source>
        <translation>Liste des matériaux - faites un choix pour continuer</translation>
    </message>
    <message>
        <source>List Of Materials</source>
        <translation>Liste des matériaux</translation>
    </message>
    <message>
        <source>Yards Woven:</source>
        <translation>Yards tissés&#xa0;:</translation>
    </message>
    <message>
        <source>Reed Width:</source>
        <translation>Largeur au peigne&#xa0;:</translation>
    </message>
    <message>
        <source>Weft Shots / Inch:</source>
        <translation>Duites au pouce&#xa0;:</translation>
    </message>
    <message>
        <source>Warp Waste:</source>
        <translation>Perte de chaîne&#xa0;:</translation>
    </message>
    <message>
        <source>Weft Pattern Repeat:</source>
        <translation>Rapport de trame&#xa0;:</translation>
    </message>
    <message>
        <source>Warp To Wind - Yards:</source>
        <translation>Ourdissage - yards&#xa0;:</translation>
    </message>
    <message>
        <source>Total Ends:</source>
        <translation>Total des fils&#xa0;:</translation>
    </message>
    <message>
        <source>Sett - Ends Per Inch:</source>
        <translation>Fils au pouce&#xa0;:</translation>
    </message>
    <message>
        <source>Calculate New Woven Length</source>
        <translation>Calculer une nouvelle longueur tissée</translation>
    </message>
    <message>
        <source>Print Specifications</source>
        <translation>Imprimer la fiche technique</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Export Materials…</source>
        <translation>Exporter la liste des matériaux…</translation>
    </message>
    <message>
        <source>Project Record…</source>
        <translation>Journal du projet…</translation>
    </message>
    <message>
        <source>Yarn To Buy</source>
        <translation>Fil à acheter</translation>
    </message>
    <message>
        <source>Total To Buy</source>
        <translation>Total à acheter</translation>
    </message>
    <message>
        <source>Shopping List…</source>
        <translation>Liste d&apos;achats…</translation>
    </message>
    <message>
        <source>Take From Stash</source>
        <translation>Prendre dans la réserve</translation>
    </message>
    <message>
        <source>Safety Margin:</source>
        <translation>Marge&#xa0;:</translation>
    </message>
    <message>
        <source>Safety Margin</source>
        <translation>Marge de sécurité</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Added to what each yarn needs before the yarn to buy is rounded up to whole put-ups</source>
        <translation>Ajoutée à ce dont chaque fil a besoin avant que le fil à acheter soit arrondi à des conditionnements entiers</translation>
    </message>
    <message>
        <source>Other Pages</source>
        <translation>Autres pages</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Trame</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Chaîne</translation>
    </message>
    <message>
        <source> Main</source>
        <translation> Menu principal</translation>
    </message>
    <message>
        <source>Print Specifications (Alt+P, %1)</source>
        <translation>Imprimer la fiche technique (Alt+P, %1)</translation>
    </message>
    <message>
        <source>%1 Woven:</source>
        <translation>%1 tissés&#xa0;:</translation>
    </message>
    <message>
        <source>Reed Width - cm:</source>
        <translation>Largeur au peigne - cm&#xa0;:</translation>
    </message>
    <message>
        <source>Weft Shots / cm:</source>
        <translation>Duites au cm&#xa0;:</translation>
    </message>
    <message>
        <source>Warp Waste - cm:</source>
        <translation>Perte de chaîne - cm&#xa0;:</translation>
    </message>
    <message>
        <source>Warp To Wind - %1:</source>
        <translation>Ourdissage - %1&#xa0;:</translation>
    </message>
    <message>
        <source>Sett - Ends Per cm:</source>
        <translation>Fils au cm&#xa0;:</translation>
    </message>
    <message>
        <source>Specification Sheet</source>
        <translation>Fiche technique</translation>
    </message>
    <message>
        <source>Save Specifications As PDF</source>
        <translation>Enregistrer la fiche technique en PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 Already Exists.<byte value="xd"/>
Do You Want To Replace It ?</source>
        <translation>%1 existe déjà.<byte value="xd"/>
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>carvolin::NavigatorBar</name>
    <message>
        <source>First</source>
        <translation>Premier</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Dernier</translation>
    </message>
</context>
<context>
    <name>carvolin::Page</name>
    <message>
        <source>Check The Figure</source>
        <translation>Vérifiez le nombre</translation>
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
        <translation>Nombre de pièces&#xa0;:</translation>
    </message>
    <message>
        <source>Finished Length Of One Piece - Inches:</source>
        <translation>Longueur finie d&apos;une pièce - pouces&#xa0;:</translation>
    </message>
    <message>
        <source>Finished Length Of One Piece - Centimetres:</source>
        <translation>Longueur finie d&apos;une pièce - centimètres&#xa0;:</translation>
    </message>
    <message>
        <source>Finished Width - Inches:</source>
        <translation>Largeur finie - pouces&#xa0;:</translation>
    </message>
    <message>
        <source>Finished Width - Centimetres:</source>
        <translation>Largeur finie - centimètres&#xa0;:</translation>
    </message>
    <message>
        <source>Hem Or Fringe Allowance - Inches:</source>
        <translation>Surplus pour ourlet ou frange - pouces&#xa0;:</translation>
    </message>
    <message>
        <source>Hem Or Fringe Allowance - Centimetres:</source>
        <translation>Surplus pour ourlet ou frange - centimètres&#xa0;:</translation>
    </message>
    <message>
        <source>Extra Length For Sampling - Inches:</source>
        <translation>Longueur de tissage d&apos;essai - pouces&#xa0;:</translation>
    </message>
    <message>
        <source>Extra Length For Sampling - Centimetres:</source>
        <translation>Longueur de tissage d&apos;essai - centimètres&#xa0;:</translation>
    </message>
    <message>
        <source>Loom Waste - Inches:</source>
        <translation>Perte au tissage - pouces&#xa0;:</translation>
    </message>
    <message>
        <source>Loom Waste - Centimetres:</source>
        <translation>Perte au tissage - centimètres&#xa0;:</translation>
    </message>
    <message>
        <source>Ends Per Inch (Sett):</source>
        <translation>Fils au pouce (réduction chaîne)&#xa0;:</translation>
    </message>
    <message>
        <source>Ends Per Centimetre (Sett):</source>
        <translation>Fils au cm (réduction chaîne)&#xa0;:</translation>
    </message>
    <message>
        <source>Picks Per Inch:</source>
        <translation>Duites au pouce&#xa0;:</translation>
    </message>
    <message>
        <source>Picks Per Centimetre:</source>
        <translation>Duites au cm&#xa0;:</translation>
    </message>
    <message>
        <source>Take-Up In Length - Percent:</source>
        <translation>Embuvage en longueur - pour cent&#xa0;:</translation>
    </message>
    <message>
        <source>Shrinkage In Length - Percent:</source>
        <translation>Retrait en longueur - pour cent&#xa0;:</translation>
    </message>
    <message>
        <source>Draw-In In Width - Percent:</source>
        <translation>Rétrécissement au tissage - pour cent&#xa0;:</translation>
    </message>
    <message>
        <source>Shrinkage In Width - Percent:</source>
        <translation>Retrait en largeur - pour cent&#xa0;:</translation>
    </message>
    <message>
        <source>Ends In One Warp Pattern Repeat:</source>
        <translation>Fils dans un rapport de chaîne&#xa0;:</translation>
    </message>
    <message>
        <source>Take-Up:</source>
        <translation>Embuvage&#xa0;:</translation>
    </message>
    <message>
        <source>Shrinkage In Length:</source>
        <translation>Retrait en longueur&#xa0;:</translation>
    </message>
    <message>
        <source>Draw-In:</source>
        <translation>Rétrécissement&#xa0;:</translation>
    </message>
    <message>
        <source>Shrinkage In Width:</source>
        <translation>Retrait en largeur&#xa0;:</translation>
    </message>
    <message>
        <source>Plan From Finished Size</source>
        <translation>Planifier d&apos;après les dimensions finies</translation>
    </message>
    <message>
        <source>The size of one finished piece; blank allowances and percentages count as 0</source>
        <translation>Les dimensions d&apos;une pièce finie&#xa0;; les surplus et pourcentages laissés vides comptent pour 0</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Unités&#xa0;:</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Inches And Yards</source>
        <translation>Pouces et yards</translation>
    </message>
    <message>
        <source>Centimetres And Metres</source>
        <translation>Centimètres et mètres</translation>
    </message>
    <message>
        <source>Plan Figures</source>
        <translation>Chiffres prévus</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Use These Figures</source>
        <translation>Utiliser ces chiffres</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Menu principal - faites un choix pour continuer</translation>
    </message>
    <message>
        <source>Your Own Figures, From Finished Projects Like This Cloth</source>
        <translation>Vos propres chiffres, tirés de projets finis semblables à ce tissu</translation>
    </message>
    <message>
        <source>Weave:</source>
        <translation>Armure&#xa0;:</translation>
    </message>
    <message>
        <source>Weave</source>
        <translation>Armure</translation>
    </message>
    <message>
        <source>Main Warp Yarn:</source>
        <translation>Chaîne principale&#xa0;:</translation>
    </message>
    <message>
        <source>Main Warp Yarn</source>
        <translation>Fil de chaîne principal</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>Any Yarn</source>
        <translation>N&apos;importe quel fil</translation>
    </message>
    <message>
        <source>Not yet: no two finished projects like this one measured it</source>
        <translation>Pas encore&#xa0;: aucun couple de projets finis semblables ne l&apos;a mesuré</translation>
    </message>
    <message>
        <source>Use %1</source>
        <extracomment>the name a screen reader gives the button: &quot;Use&quot; and the figure it puts in the box</extracomment>
        <translation>Utiliser %1</translation>
    </message>
    <message>
        <source>Using These Figures Starts A New Fabric, Which Clears The Weft And Warp Yarns Of The Design On Hand.
Do You Want To Start A New Fabric?</source>
        <translation>Utiliser ces chiffres commence un nouveau tissu, ce qui efface les fils de trame et de chaîne du modèle en cours.
Voulez-vous commencer un nouveau tissu&#xa0;?</translation>
    </message>
    <message>
        <source>Start A New Fabric?</source>
        <translation>Commencer un nouveau tissu&#xa0;?</translation>
    </message>
</context>
<context>
    <name>carvolin::ProjectRecordWindow</name>
    <message>
        <source>Planned</source>
        <translation>Prévu</translation>
    </message>
    <message>
        <source>Planned:</source>
        <translation>Prévu&#xa0;:</translation>
    </message>
    <message>
        <source>Warped</source>
        <translation>Ourdi</translation>
    </message>
    <message>
        <source>Warped:</source>
        <translation>Ourdi&#xa0;:</translation>
    </message>
    <message>
        <source>Off The Loom</source>
        <translation>Tombé de métier</translation>
    </message>
    <message>
        <source>Off The Loom:</source>
        <translation>Tombé de métier&#xa0;:</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fini</translation>
    </message>
    <message>
        <source>Finished:</source>
        <translation>Fini&#xa0;:</translation>
    </message>
    <message>
        <source>Project Record - %1</source>
        <translation>Journal du projet - %1</translation>
    </message>
    <message>
        <source>The Cloth</source>
        <translation>Le tissu</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Weave:</source>
        <translation>&amp;Armure&#xa0;:</translation>
    </message>
    <message>
        <source>yyyy-mm-dd</source>
        <extracomment>how a date is typed in the box: year, month, day in digits</extracomment>
        <translation>aaaa-mm-jj</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Today: %1</source>
        <extracomment>the name a screen reader gives the Today button beside a date box</extracomment>
        <translation>Aujourd&apos;hui&#xa0;: %1</translation>
    </message>
    <message>
        <source>The Plan</source>
        <translation>Le plan</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Mesuré</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>a measurement box&apos;s label: its caption and a colon</extracomment>
        <translation>%1&#xa0;:</translation>
    </message>
    <message>
        <source>What Really Happened</source>
        <translation>Ce qui s&apos;est vraiment passé</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Perte</translation>
    </message>
    <message>
        <source>Real</source>
        <translation>Réel</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>Yarns - %1</source>
        <translation>Fils - %1</translation>
    </message>
    <message>
        <source>Yarns</source>
        <translation>Fils</translation>
    </message>
    <message>
        <source>Yarn</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Dans</translation>
    </message>
    <message>
        <source>Bill Asked</source>
        <translation>Selon la liste</translation>
    </message>
    <message>
        <source>Set Aside</source>
        <translation>Mis de côté</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Restant</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Utilisé</translation>
    </message>
    <message>
        <source>Used - Asked</source>
        <translation>Utilisé - demandé</translation>
    </message>
    <message>
        <source>Type what you set aside for the cloth (the bill&apos;s figure when blank) and what was left after weaving</source>
        <translation>Tapez ce que vous avez mis de côté pour le tissu (le chiffre de la liste si vide) et ce qui restait après le tissage</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Double-click a photo (or press Enter) to see it full size</source>
        <translation>Double-cliquez sur une photo (ou appuyez sur Entrée) pour la voir en grand</translation>
    </message>
    <message>
        <source>&amp;Add Photo…</source>
        <translation>Ajouter une &amp;photo…</translation>
    </message>
    <message>
        <source>Remove Photo</source>
        <translation>Retirer la photo</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Print Project Sheet…</source>
        <translation>&amp;Imprimer la fiche du projet…</translation>
    </message>
    <message>
        <source>Save Sheet As P&amp;DF…</source>
        <translation>Enregistrer la fiche en P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Chaîne</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Trame</translation>
    </message>
    <message>
        <source>Please Give The Project A Name</source>
        <translation>Veuillez donner un nom au projet</translation>
    </message>
    <message>
        <source>The Date %1 Must Be Written Like 2027-01-31 - &quot;%2&quot; Was Not Stored</source>
        <translation>La date %1 doit s&apos;écrire comme 2027-01-31 - «&#xa0;%2&#xa0;» n&apos;a pas été enregistré</translation>
    </message>
    <message>
        <source>The Project Record Could Not Be Saved In The Yarn Bank (%1) - Your Figures Are Still In The Window</source>
        <translation>Le journal du projet n&apos;a pas pu être enregistré dans la banque de fils (%1) - vos chiffres sont toujours dans la fenêtre</translation>
    </message>
    <message>
        <source>The Photos Of This Project Cannot Be Read (%1)</source>
        <translation>Les photos de ce projet ne peuvent pas être lues (%1)</translation>
    </message>
    <message>
        <source>Photo %1</source>
        <translation>Photo %1</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 pixels</translation>
    </message>
    <message>
        <source>Add A Photo Of The Cloth</source>
        <translation>Ajouter une photo du tissu</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png)</source>
        <translation>Photos (*.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The File %1 Cannot Be Read (%2), So No Photo Was Added</source>
        <translation>Le fichier %1 ne peut pas être lu (%2), aucune photo n&apos;a donc été ajoutée</translation>
    </message>
    <message>
        <source>The Photo Could Not Be Kept In The Yarn Bank (%1)</source>
        <translation>La photo n&apos;a pas pu être gardée dans la banque de fils (%1)</translation>
    </message>
    <message>
        <source>Remove Photo %1 From This Project?</source>
        <translation>Retirer la photo %1 de ce projet&#xa0;?</translation>
    </message>
    <message>
        <source>The Photo Could Not Be Removed (%1)</source>
        <translation>La photo n&apos;a pas pu être retirée (%1)</translation>
    </message>
    <message>
        <source>%1 - Photo %2</source>
        <translation>%1 - photo %2</translation>
    </message>
    <message>
        <source>Project Sheet</source>
        <translation>Fiche du projet</translation>
    </message>
    <message>
        <source>Save Project Sheet As PDF</source>
        <translation>Enregistrer la fiche du projet en PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Please Save The Design First: Its Project Record Is Kept With The Design&apos;s File</source>
        <translation>Veuillez d&apos;abord enregistrer le modèle&#xa0;: son journal de projet est gardé avec le fichier du modèle</translation>
    </message>
    <message>
        <source>Project Records Are Kept In The Yarn Bank, Which Is Not Open - Please Choose Yarn Bank Location In The File Menu</source>
        <translation>Les journaux de projet sont gardés dans la banque de fils, qui n&apos;est pas ouverte - veuillez choisir Emplacement de la banque de fils dans le menu Fichier</translation>
    </message>
    <message>
        <source>The Project Records Cannot Be Read From The Yarn Bank (%1)</source>
        <translation>Les journaux de projet ne peuvent pas être lus dans la banque de fils (%1)</translation>
    </message>
</context>
<context>
    <name>carvolin::ProjectsWindow</name>
    <message>
        <source>Projects</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Words of a name, a stage, a weave, a yarn or the notes</source>
        <translation>Mots d&apos;un nom, d&apos;une étape, d&apos;une armure, d&apos;un fil ou des notes</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Prévu</translation>
    </message>
    <message>
        <source>Warped</source>
        <translation>Ourdi</translation>
    </message>
    <message>
        <source>Off The Loom</source>
        <translation>Tombé de métier</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fini</translation>
    </message>
    <message>
        <source>Main Yarns</source>
        <translation>Fils principaux</translation>
    </message>
    <message>
        <source>&amp;Open Record</source>
        <translation>&amp;Ouvrir le journal</translation>
    </message>
    <message>
        <source>Open &amp;Design</source>
        <translation>Ouvrir le &amp;modèle</translation>
    </message>
    <message>
        <source>D&amp;elete…</source>
        <translation>&amp;Supprimer…</translation>
    </message>
    <message>
        <source>&amp;Undo Delete</source>
        <translation>&amp;Annuler la suppression</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The Project Records Cannot Be Read From The Yarn Bank (%1)</source>
        <translation>Les journaux de projet ne peuvent pas être lus dans la banque de fils (%1)</translation>
    </message>
    <message>
        <source>The first photo of %1</source>
        <translation>La première photo de %1</translation>
    </message>
    <message>
        <source>The Design Of %1 Can No Longer Be Found:
%2
Use Read File To Look For It Elsewhere.</source>
        <translation>Le modèle de %1 est introuvable&#xa0;:
%2
Utilisez Ouvrir un fichier pour le chercher ailleurs.</translation>
    </message>
    <message>
        <source>Delete The Project Record %1 With Its Measurements, Notes And Photos?
Undo Delete Puts It Back Until This Window Is Closed.</source>
        <translation>Supprimer le journal du projet %1 avec ses mesures, ses notes et ses photos&#xa0;?
Annuler la suppression le remet tant que cette fenêtre n&apos;est pas fermée.</translation>
    </message>
    <message>
        <source>Delete Project?</source>
        <translation>Supprimer le projet&#xa0;?</translation>
    </message>
    <message>
        <source>The Project Could Not Be Deleted (%1)</source>
        <translation>Le projet n&apos;a pas pu être supprimé (%1)</translation>
    </message>
    <message>
        <source>The Project Could Not Be Put Back (%1)</source>
        <translation>Le projet n&apos;a pas pu être remis (%1)</translation>
    </message>
    <message>
        <source>Project Records Are Kept In The Yarn Bank, Which Is Not Open - Please Choose Yarn Bank Location In The File Menu</source>
        <translation>Les journaux de projet sont gardés dans la banque de fils, qui n&apos;est pas ouverte - veuillez choisir Emplacement de la banque de fils dans le menu Fichier</translation>
    </message>
    <message>
        <source>Pro&amp;ject Record…</source>
        <translation>&amp;Journal du projet…</translation>
    </message>
    <message>
        <source>Pr&amp;ojects…</source>
        <translation>Proje&amp;ts…</translation>
    </message>
</context>
<context>
    <name>carvolin::RecordNavigator</name>
    <message>
        <source>No yarn database has been chosen.</source>
        <translation>Aucune base de données des fils n&apos;a été choisie.</translation>
    </message>
    <message>
        <source>Yarn Description</source>
        <translation>Description du fil</translation>
    </message>
    <message>
        <source>Yield</source>
        <translation>Métrage</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Fiber Contents</source>
        <translation>Composition</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Fournisseur</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>SupplierName</source>
        <translation>Nom du fournisseur</translation>
    </message>
    <message>
        <source>ContactName</source>
        <translation>Nom du contact</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>StateOrProvince</source>
        <translation>État ou province</translation>
    </message>
    <message>
        <source>PostalCode</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>PhoneNumber</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>FaxNumber</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>EmailAddress</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Web URL  www</source>
        <translation>Adresse web  www</translation>
    </message>
    <message>
        <source>The yarn database is not open, so no yarn can be added.</source>
        <translation>La base de données des fils n&apos;est pas ouverte, aucun fil ne peut donc être ajouté.</translation>
    </message>
    <message>
        <source>The yarn database is not open, so no supplier can be added.</source>
        <translation>La base de données des fils n&apos;est pas ouverte, aucun fournisseur ne peut donc être ajouté.</translation>
    </message>
    <message>
        <source>The %1 is too long: at most %2 characters fit, and it has %3.</source>
        <translation>La valeur «&#xa0;%1&#xa0;» est trop longue&#xa0;: %2 caractères au plus y tiennent, et elle en a %3.</translation>
    </message>
    <message>
        <source>The yield (yards per pound) must be a number, such as 3360; &quot;%1&quot; is not a number.</source>
        <translation>Le métrage (yards par livre) doit être un nombre, comme 3360&#xa0;; «&#xa0;%1&#xa0;» n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The yield (yards per pound) %1 is too big; it can be at most %2.</source>
        <translation>Le métrage (yards par livre) %1 est trop grand&#xa0;; il peut être au plus de %2.</translation>
    </message>
    <message>
        <source>The cost per pound %1 is too big to keep.</source>
        <translation>Le prix à la livre %1 est trop grand pour être gardé.</translation>
    </message>
    <message>
        <source>The cost per pound must be an amount of money, such as 18.50; &quot;%1&quot; is not a number.</source>
        <translation>Le prix à la livre doit être une somme d&apos;argent, comme 18,50&#xa0;; «&#xa0;%1&#xa0;» n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The Yield - Yards/Pound Box Is Empty.
Every Figure Of A Yarn Needs Its Yield: Type The Yards Per Pound (Such As 3360), Or Double-Click The Box To Work It Out With The Converter, Then Save Again.</source>
        <translation>La case Métrage - yards/livre est vide.
Chaque chiffre d&apos;un fil a besoin de son métrage&#xa0;: tapez les yards par livre (comme 3360), ou double-cliquez sur la case pour le calculer avec le convertisseur, puis enregistrez de nouveau.</translation>
    </message>
    <message>
        <source>The yarn bank is full: yarn numbers cannot go past %1, so the yarn has not been saved.</source>
        <translation>La banque de fils est pleine&#xa0;: les numéros de fil ne peuvent pas dépasser %1, le fil n&apos;a donc pas été enregistré.</translation>
    </message>
    <message>
        <source>Press Save/Update Again To Store Yours Over Theirs, Or Cancel To Keep Theirs.</source>
        <translation>Appuyez de nouveau sur Enregistrer/mettre à jour pour garder vos valeurs à la place des leurs, ou sur Annuler pour garder les leurs.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a stored column&apos;s name and its value, one of the lines of a row</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Someone Else Changed This Yarn Since You Read It, So Nothing Was Deleted.

Their Values Now:
%1

What You Typed Is Still On Screen. %2</source>
        <translation>Quelqu&apos;un d&apos;autre a modifié ce fil depuis que vous l&apos;avez lu, rien n&apos;a donc été supprimé.

Ses valeurs actuelles&#xa0;:
%1

Ce que vous avez tapé est toujours à l&apos;écran. %2</translation>
    </message>
    <message>
        <source>Someone Else Changed This Yarn Since You Read It, So Nothing Was Saved.

Their Values Now:
%1

What You Typed Is Still On Screen. %2</source>
        <translation>Quelqu&apos;un d&apos;autre a modifié ce fil depuis que vous l&apos;avez lu, rien n&apos;a donc été enregistré.

Ses valeurs actuelles&#xa0;:
%1

Ce que vous avez tapé est toujours à l&apos;écran. %2</translation>
    </message>
    <message>
        <source>Someone Else Changed This Supplier Since You Read It, So Nothing Was Deleted.

Their Values Now:
%1

What You Typed Is Still On Screen. %2</source>
        <translation>Quelqu&apos;un d&apos;autre a modifié ce fournisseur depuis que vous l&apos;avez lu, rien n&apos;a donc été supprimé.

Ses valeurs actuelles&#xa0;:
%1

Ce que vous avez tapé est toujours à l&apos;écran. %2</translation>
    </message>
    <message>
        <source>Someone Else Changed This Supplier Since You Read It, So Nothing Was Saved.

Their Values Now:
%1

What You Typed Is Still On Screen. %2</source>
        <translation>Quelqu&apos;un d&apos;autre a modifié ce fournisseur depuis que vous l&apos;avez lu, rien n&apos;a donc été enregistré.

Ses valeurs actuelles&#xa0;:
%1

Ce que vous avez tapé est toujours à l&apos;écran. %2</translation>
    </message>
    <message>
        <source>Someone Else Deleted This Yarn From The Yarn Bank, So Nothing Was Saved.

What You Typed Is Still On Screen: Press Save/Update To Store It As A New Yarn, Or Cancel To Let It Go.</source>
        <translation>Quelqu&apos;un d&apos;autre a supprimé ce fil de la banque de fils, rien n&apos;a donc été enregistré.

Ce que vous avez tapé est toujours à l&apos;écran&#xa0;: appuyez sur Enregistrer/mettre à jour pour le garder comme un nouveau fil, ou sur Annuler pour y renoncer.</translation>
    </message>
    <message>
        <source>Someone Else Deleted This Supplier From The Yarn Bank, So Nothing Was Saved.

What You Typed Is Still On Screen: Press Save/Update To Store It As A New Supplier, Or Cancel To Let It Go.</source>
        <translation>Quelqu&apos;un d&apos;autre a supprimé ce fournisseur de la banque de fils, rien n&apos;a donc été enregistré.

Ce que vous avez tapé est toujours à l&apos;écran&#xa0;: appuyez sur Enregistrer/mettre à jour pour le garder comme un nouveau fournisseur, ou sur Annuler pour y renoncer.</translation>
    </message>
    <message>
        <source>The Yarn Was Not Saved</source>
        <translation>Le fil n&apos;a pas été enregistré</translation>
    </message>
    <message>
        <source>The Supplier Was Not Saved</source>
        <translation>Le fournisseur n&apos;a pas été enregistré</translation>
    </message>
    <message>
        <source>The Yarn Could Not Be Saved.</source>
        <translation>Le fil n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The Supplier Could Not Be Saved.</source>
        <translation>Le fournisseur n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The yarn database is not open, so the yarn cannot be saved.</source>
        <translation>La base de données des fils n&apos;est pas ouverte, le fil ne peut donc pas être enregistré.</translation>
    </message>
    <message>
        <source>The yarn database is not open, so the supplier cannot be saved.</source>
        <translation>La base de données des fils n&apos;est pas ouverte, le fournisseur ne peut donc pas être enregistré.</translation>
    </message>
    <message>
        <source>The Yarn Was Not Deleted</source>
        <translation>Le fil n&apos;a pas été supprimé</translation>
    </message>
    <message>
        <source>The Supplier Was Not Deleted</source>
        <translation>Le fournisseur n&apos;a pas été supprimé</translation>
    </message>
    <message>
        <source>The Yarn Could Not Be Deleted.</source>
        <translation>Le fil n&apos;a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>The Supplier Could Not Be Deleted.</source>
        <translation>Le fournisseur n&apos;a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>Someone Else Had Already Deleted This Yarn From The Yarn Bank.</source>
        <translation>Quelqu&apos;un d&apos;autre avait déjà supprimé ce fil de la banque de fils.</translation>
    </message>
    <message>
        <source>Someone Else Had Already Deleted This Supplier From The Yarn Bank.</source>
        <translation>Quelqu&apos;un d&apos;autre avait déjà supprimé ce fournisseur de la banque de fils.</translation>
    </message>
    <message>
        <source>Press Delete Again To Delete It As It Is Now.</source>
        <translation>Appuyez de nouveau sur Supprimer pour le supprimer tel qu&apos;il est maintenant.</translation>
    </message>
</context>
<context>
    <name>carvolin::RecordPage</name>
    <message>
        <source>Add New</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Save/UpDate</source>
        <translation>Enregistrer/mettre à jour</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Add New Yarn</source>
        <translation>Ajouter un nouveau fil</translation>
    </message>
    <message>
        <source>Save/Update</source>
        <translation>Enregistrer/mettre à jour</translation>
    </message>
    <message>
        <source>Edit Yarn</source>
        <translation>Modifier le fil</translation>
    </message>
</context>
<context>
    <name>carvolin::StashWindow</name>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Save As P&amp;DF…</source>
        <translation>Enregistrer en P&amp;DF…</translation>
    </message>
    <message>
        <source>E&amp;xport CSV…</source>
        <translation>E&amp;xporter en CSV…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Save %1 As PDF</source>
        <translation>Enregistrer «&#xa0;%1&#xa0;» en PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>Exporter «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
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
        <translation>Enregistrer les modifications de ce fournisseur&#xa0;?
%1</translation>
    </message>
    <message>
        <source>Delete This Supplier?
%1</source>
        <translation>Supprimer ce fournisseur&#xa0;?
%1</translation>
    </message>
    <message>
        <source>Supplier Information</source>
        <translation>Informations sur les fournisseurs</translation>
    </message>
    <message>
        <source>Suppliers</source>
        <translation>Fournisseurs</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Fournisseur</translation>
    </message>
    <message>
        <source>Supplier number</source>
        <translation>Numéro du fournisseur</translation>
    </message>
    <message>
        <source>New Supplier</source>
        <translation>Nouveau fournisseur</translation>
    </message>
    <message>
        <source>Supplier %1 of %2</source>
        <translation>Fournisseur %1 sur %2</translation>
    </message>
    <message>
        <source>No Supplier Shown</source>
        <translation>Aucun fournisseur affiché</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Menu principal - faites un choix pour continuer</translation>
    </message>
    <message>
        <source>Supplier:</source>
        <translation>Fournisseur&#xa0;:</translation>
    </message>
    <message>
        <source>Contact:</source>
        <translation>Contact&#xa0;:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse&#xa0;:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ville&#xa0;:</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>of an address: the state or province</extracomment>
        <translation>État ou province&#xa0;:</translation>
    </message>
    <message>
        <source>Zip Code:</source>
        <translation>Code postal&#xa0;:</translation>
    </message>
    <message>
        <source>Phone Number:</source>
        <translation>Téléphone&#xa0;:</translation>
    </message>
    <message>
        <source>Fax Number:</source>
        <translation>Fax&#xa0;:</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>E-mail&#xa0;:</translation>
    </message>
    <message>
        <source>Web Site http://www.</source>
        <translation>Site web http://www.</translation>
    </message>
</context>
<context>
    <name>carvolin::WarpPage</name>
    <message>
        <source>Warp Form - Make Selection To Proceed</source>
        <translation>Chaîne - faites un choix pour continuer</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Chaîne</translation>
    </message>
    <message>
        <source>Warp yarns</source>
        <translation>Fils de chaîne</translation>
    </message>
    <message>
        <source>YID</source>
        <translation>N° fil</translation>
    </message>
    <message>
        <source>Warp Pattern Repeat:</source>
        <translation>Rapport de chaîne&#xa0;:</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>Reste&#xa0;:</translation>
    </message>
    <message>
        <source>Warp Ends:</source>
        <translation>Fils de chaîne&#xa0;:</translation>
    </message>
    <message>
        <source>Select Yarn</source>
        <translation>Choisir un fil</translation>
    </message>
    <message>
        <source> Number Of      Warp Ends</source>
        <translation> Nombre de      fils de chaîne</translation>
    </message>
    <message>
        <source>X</source>
        <extracomment>the multiplication sign between the ends and the number of repeats</extracomment>
        <translation>X</translation>
    </message>
    <message>
        <source>Number Of Repeats:</source>
        <translation>Nombre de rapports&#xa0;:</translation>
    </message>
    <message>
        <source>Extra Ends</source>
        <translation>Fils en plus</translation>
    </message>
    <message>
        <source>Add Yarn</source>
        <translation>Ajouter un fil</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Trame</translation>
    </message>
    <message>
        <source> Main</source>
        <translation> Menu principal</translation>
    </message>
    <message>
        <source>Save Fabric Construction</source>
        <translation>Enregistrer la construction du tissu</translation>
    </message>
    <message>
        <source> List Of Materials</source>
        <translation> Liste des matériaux</translation>
    </message>
    <message>
        <source>Fabric Preview</source>
        <translation>Aperçu du tissu</translation>
    </message>
    <message>
        <source>Warp To Wind - Yards:</source>
        <translation>Ourdissage - yards&#xa0;:</translation>
    </message>
    <message>
        <source>Total Ends:</source>
        <translation>Total des fils&#xa0;:</translation>
    </message>
    <message>
        <source>Sett - Ends Per Inch:</source>
        <translation>Fils au pouce&#xa0;:</translation>
    </message>
    <message>
        <source>Enter Weft Information</source>
        <translation>Saisir la trame</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Menu principal - faites un choix pour continuer</translation>
    </message>
    <message>
        <source>Warp To Wind - %1:</source>
        <translation>Ourdissage - %1&#xa0;:</translation>
    </message>
    <message>
        <source>Sett - Ends Per cm:</source>
        <translation>Fils au cm&#xa0;:</translation>
    </message>
</context>
<context>
    <name>carvolin::WeftPage</name>
    <message>
        <source>Enter Weft Information</source>
        <translation>Saisir la trame</translation>
    </message>
    <message>
        <source>Weft</source>
        <translation>Trame</translation>
    </message>
    <message>
        <source>Weft yarns</source>
        <translation>Fils de trame</translation>
    </message>
    <message>
        <source>Reed Width:</source>
        <translation>Largeur au peigne&#xa0;:</translation>
    </message>
    <message>
        <source>Weft Repeat:</source>
        <translation>Rapport de trame&#xa0;:</translation>
    </message>
    <message>
        <source>Shots/inch:</source>
        <translation>Duites/pouce&#xa0;:</translation>
    </message>
    <message>
        <source>Change Reed Width</source>
        <translation>Modifier la largeur au peigne</translation>
    </message>
    <message>
        <source>Change Weft Repeat</source>
        <translation>Modifier le rapport de trame</translation>
    </message>
    <message>
        <source>Change Weft Shots/Inch</source>
        <translation>Modifier les duites/pouce</translation>
    </message>
    <message>
        <source>Select Yarn</source>
        <translation>Choisir un fil</translation>
    </message>
    <message>
        <source> Shots/Repeat</source>
        <translation> Duites/rapport</translation>
    </message>
    <message>
        <source>Add Yarn</source>
        <translation>Ajouter un fil</translation>
    </message>
    <message>
        <source> List Of Materials</source>
        <translation> Liste des matériaux</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Chaîne</translation>
    </message>
    <message>
        <source> Main</source>
        <translation> Menu principal</translation>
    </message>
    <message>
        <source>Fabric Preview</source>
        <translation>Aperçu du tissu</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Menu principal - faites un choix pour continuer</translation>
    </message>
    <message>
        <source>Bill Of Material Form - Make Selection To Proceed</source>
        <translation>Liste des matériaux - faites un choix pour continuer</translation>
    </message>
    <message>
        <source>Reed Width - cm:</source>
        <translation>Largeur au peigne - cm&#xa0;:</translation>
    </message>
    <message>
        <source>Shots/cm:</source>
        <translation>Duites/cm&#xa0;:</translation>
    </message>
    <message>
        <source>Change Weft Shots/cm</source>
        <translation>Modifier les duites/cm</translation>
    </message>
    <message>
        <source>Warp Form - Make Selection To Proceed</source>
        <translation>Chaîne - faites un choix pour continuer</translation>
    </message>
</context>
<context>
    <name>carvolin::YarnBankLocationDialog</name>
    <message>
        <source>Yarn Bank Location</source>
        <translation>Emplacement de la banque de fils</translation>
    </message>
    <message>
        <source>Where do the yarns and suppliers live?</source>
        <translation>Où se trouvent les fils et les fournisseurs&#xa0;?</translation>
    </message>
    <message>
        <source>This &amp;computer</source>
        <translation>Cet &amp;ordinateur</translation>
    </message>
    <message>
        <source>A &amp;shared server</source>
        <translation>Un &amp;serveur partagé</translation>
    </message>
    <message>
        <source>Shared server</source>
        <translation>Serveur partagé</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Hôte&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Base de données&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>Nom d&apos;&amp;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;TLS:</source>
        <extracomment>the encryption of the connection to the server</extracomment>
        <translation>&amp;TLS&#xa0;:</translation>
    </message>
    <message>
        <source>The password comes from ~/.pgpass, or is asked for once.</source>
        <translation>Le mot de passe vient de ~/.pgpass, ou est demandé une fois.</translation>
    </message>
    <message>
        <source>Test Co&amp;nnection</source>
        <translation>Tester la co&amp;nnexion</translation>
    </message>
    <message>
        <source>Copy This Computer&apos;s Yarn Bank To The Server</source>
        <translation>Copier la banque de fils de cet ordinateur sur le serveur</translation>
    </message>
    <message>
        <source>&amp;Use This Yarn Bank</source>
        <translation>Utiliser cette banque de &amp;fils</translation>
    </message>
    <message>
        <source>Please Fill In The Host Box With The Shared Server&apos;s Host.</source>
        <translation>Veuillez remplir la case Hôte avec l&apos;hôte du serveur partagé.</translation>
    </message>
    <message>
        <source>Please Fill In The Database Box With The Shared Server&apos;s Database.</source>
        <translation>Veuillez remplir la case Base de données avec la base de données du serveur partagé.</translation>
    </message>
    <message>
        <source>Please Fill In The User Name Box With The Shared Server&apos;s User Name.</source>
        <translation>Veuillez remplir la case Nom d&apos;utilisateur avec le nom d&apos;utilisateur du serveur partagé.</translation>
    </message>
    <message>
        <source>The Host, Database Or User Name Holds A Character A Server Address Cannot Carry; Please Check Them.</source>
        <translation>L&apos;hôte, la base de données ou le nom d&apos;utilisateur contient un caractère qu&apos;une adresse de serveur ne peut pas porter&#xa0;; veuillez les vérifier.</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <source>The Server Answered. The Database %1 Is Empty: The Yarn Bank&apos;s Tables Will Be Made When You Use It, And This Computer&apos;s Yarns Can Then Be Copied Into It.</source>
        <translation>Le serveur a répondu. La base de données %1 est vide&#xa0;: les tables de la banque de fils seront créées quand vous l&apos;utiliserez, et les fils de cet ordinateur pourront alors y être copiés.</translation>
    </message>
    <message>
        <source>The Server Answered. The Database %1 Holds A Yarn Bank Of %2 Yarns.</source>
        <translation>Le serveur a répondu. La base de données %1 contient une banque de fils de %2 fils.</translation>
    </message>
    <message>
        <source>The Server Answered. The Database %1 Holds A Yarn Bank.</source>
        <translation>Le serveur a répondu. La base de données %1 contient une banque de fils.</translation>
    </message>
    <message>
        <source>Copy Every Yarn And Supplier Of This Computer&apos;s Yarn Bank
%1
To The Database %2 On %3?</source>
        <translation>Copier tous les fils et tous les fournisseurs de la banque de fils de cet ordinateur
%1
dans la base de données %2 sur %3&#xa0;?</translation>
    </message>
    <message>
        <source>Copy Yarn Bank</source>
        <translation>Copier la banque de fils</translation>
    </message>
    <message>
        <source>The Project Records Could Not Be Copied (%1); They Are Still In This Computer&apos;s Yarn Bank.</source>
        <translation>Les journaux de projet n&apos;ont pas pu être copiés (%1)&#xa0;; ils sont toujours dans la banque de fils de cet ordinateur.</translation>
    </message>
    <message>
        <source>%1 Project Records Were Copied With Their Photos.</source>
        <translation>%1 journaux de projet ont été copiés avec leurs photos.</translation>
    </message>
</context>
<context>
    <name>carvolin::YarnBankModel</name>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Fiber Contents</source>
        <translation>Composition</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>column heading: the yarn&apos;s count, such as 8/2</extracomment>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Yield - Yards/Pound</source>
        <translation>Métrage - yards/livre</translation>
    </message>
    <message>
        <source>Cost Per Pound</source>
        <translation>Prix à la livre</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Fournisseur</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Press Enter To Store Yours Over Theirs, Or Esc To Keep Theirs.</source>
        <translation>Appuyez sur Entrée pour garder vos valeurs à la place des leurs, ou sur Échap pour garder les leurs.</translation>
    </message>
    <message>
        <source>Someone Else Deleted This Yarn From The Yarn Bank, So Nothing Was Saved.</source>
        <translation>Quelqu&apos;un d&apos;autre a supprimé ce fil de la banque de fils, rien n&apos;a donc été enregistré.</translation>
    </message>
    <message>
        <source>This Yarn Could Not Be Found In The Yarn Bank Table.</source>
        <translation>Ce fil est introuvable dans le tableau de la banque de fils.</translation>
    </message>
</context>
<context>
    <name>carvolin::YarnBankPage</name>
    <message>
        <source>Save Changes To This Yarn?
%1</source>
        <translation>Enregistrer les modifications de ce fil&#xa0;?
%1</translation>
    </message>
    <message>
        <source>Delete This Yarn?
%1</source>
        <translation>Supprimer ce fil&#xa0;?
%1</translation>
    </message>
    <message>
        <source>Yarn Information</source>
        <translation>Informations sur les fils</translation>
    </message>
    <message>
        <source>Yarn Bank</source>
        <translation>Banque de fils</translation>
    </message>
    <message>
        <source>Yarn</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description&#xa0;:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Colour swatch</source>
        <translation>Échantillon de couleur</translation>
    </message>
    <message>
        <source>Fiber Contents:</source>
        <translation>Composition&#xa0;:</translation>
    </message>
    <message>
        <source>Yield - Yards/Pound:</source>
        <translation>Métrage - yards/livre&#xa0;:</translation>
    </message>
    <message>
        <source>Cost Per Pound:</source>
        <translation>Prix à la livre&#xa0;:</translation>
    </message>
    <message>
        <source>Supplier:</source>
        <translation>Fournisseur&#xa0;:</translation>
    </message>
    <message>
        <source>Select Supplier:</source>
        <translation>Choisir le fournisseur&#xa0;:</translation>
    </message>
    <message>
        <source>Put-Up:</source>
        <translation>Conditionnement&#xa0;:</translation>
    </message>
    <message>
        <source>like 250 g cone</source>
        <extracomment>&quot;250 g cone&quot; is typed as shown: the box takes the words cone, skein and tube</extracomment>
        <translation>comme 250 g cone</translation>
    </message>
    <message>
        <source>How the yarn is sold: the weight of one cone, skein or tube with its unit, like 250 g cone, 1 lb skein or 8 oz tube</source>
        <extracomment>the examples 250 g cone, 1 lb skein and 8 oz tube are typed as shown: the box takes these words</extracomment>
        <translation>Comment le fil est vendu&#xa0;: le poids d&apos;un cône, d&apos;un écheveau ou d&apos;un tube avec son unité, comme 250 g cone, 1 lb skein ou 8 oz tube</translation>
    </message>
    <message>
        <source>Yarn Number:</source>
        <translation>Numéro du fil&#xa0;:</translation>
    </message>
    <message>
        <source>New Yarn</source>
        <translation>Nouveau fil</translation>
    </message>
    <message>
        <source>Yarn %1 of %2</source>
        <translation>Fil %1 sur %2</translation>
    </message>
    <message>
        <source>No Yarn Shown</source>
        <translation>Aucun fil affiché</translation>
    </message>
    <message>
        <source>Yarn Bank Table</source>
        <translation>Tableau de la banque de fils</translation>
    </message>
    <message>
        <source>Main Form - Make Selection To Proceed</source>
        <translation>Menu principal - faites un choix pour continuer</translation>
    </message>
    <message>
        <source>Damaged File - Read Only: The Yarns That Could Be Read</source>
        <translation>Fichier endommagé - lecture seule&#xa0;: les fils qui ont pu être lus</translation>
    </message>
    <message>
        <source>Yield - Metres/Kilogram:</source>
        <translation>Métrage - mètres/kilo&#xa0;:</translation>
    </message>
    <message>
        <source>Cost Per Kilogram:</source>
        <translation>Prix au kilo&#xa0;:</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>a box&apos;s caption followed by the colon that ends every caption of the page</extracomment>
        <translation>%1&#xa0;:</translation>
    </message>
    <message>
        <source>The yarn database is not open, so no yarn can be added.</source>
        <translation>La base de données des fils n&apos;est pas ouverte, aucun fil ne peut donc être ajouté.</translation>
    </message>
    <message>
        <source>Check The Figure</source>
        <translation>Vérifiez le nombre</translation>
    </message>
    <message>
        <source>The Yarn Was Saved But Its Colour Swatch Could Not Be Stored (%1) - Please Choose The Colour Again And Save</source>
        <translation>Le fil a été enregistré, mais son échantillon de couleur n&apos;a pas pu être gardé (%1) - veuillez choisir de nouveau la couleur et enregistrer</translation>
    </message>
    <message>
        <source>No swatch chosen; %1 is guessed from the colour&apos;s name</source>
        <translation>Aucun échantillon choisi&#xa0;; %1 est deviné d&apos;après le nom de la couleur</translation>
    </message>
    <message>
        <source>Swatch %1</source>
        <translation>Échantillon %1</translation>
    </message>
    <message>
        <source>%1. Click, or press Enter or Space, to choose the yarn&apos;s colour (Alt+O).</source>
        <extracomment>%1 is what the swatch shows, a whole phrase such as &quot;Swatch #1f3a93&quot;</extracomment>
        <translation>%1. Cliquez, ou appuyez sur Entrée ou Espace, pour choisir la couleur du fil (Alt+O).</translation>
    </message>
    <message>
        <source>Counted %1</source>
        <translation>Compté le %1</translation>
    </message>
    <message>
        <source>The Put-Up Could Not Be Stored (%1) - Please Type It Again</source>
        <translation>Le conditionnement n&apos;a pas pu être gardé (%1) - veuillez le taper de nouveau</translation>
    </message>
    <message>
        <source>Please Add Or Choose A Yarn Before Choosing Its Colour</source>
        <translation>Veuillez ajouter ou choisir un fil avant de choisir sa couleur</translation>
    </message>
    <message>
        <source>Yarn Colour</source>
        <translation>Couleur du fil</translation>
    </message>
    <message>
        <source>This yarn is no longer in the yarn bank.</source>
        <translation>Ce fil n&apos;est plus dans la banque de fils.</translation>
    </message>
</context>
<context>
    <name>carvolin::YarnBankTableWindow</name>
    <message>
        <source>Yarn Bank Table</source>
        <translation>Tableau de la banque de fils</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Words of the yarn, such as navy cotton 5/2</source>
        <translation>Mots du fil, comme coton marine 5/2</translation>
    </message>
    <message>
        <source>Yarns</source>
        <translation>Fils</translation>
    </message>
    <message>
        <source>Check The Figure</source>
        <translation>Vérifiez le nombre</translation>
    </message>
    <message>
        <source>%1 yarns</source>
        <translation>%1 fils</translation>
    </message>
    <message>
        <source>%1 yarns so far</source>
        <translation>%1 fils pour l&apos;instant</translation>
    </message>
    <message>
        <source>%1 of %2 yarns found</source>
        <translation>%1 fils trouvés sur %2</translation>
    </message>
    <message>
        <source>%1 of %2 yarns found so far</source>
        <translation>%1 fils trouvés sur %2 pour l&apos;instant</translation>
    </message>
    <message>
        <source>&amp;Sort By %1</source>
        <extracomment>%1 is a column heading of the yarn bank table</extracomment>
        <translation>&amp;Trier par %1</translation>
    </message>
    <message>
        <source>Sort By %1, &amp;Reversed</source>
        <extracomment>%1 is a column heading of the yarn bank table</extracomment>
        <translation>Trier par %1, &amp;inversé</translation>
    </message>
    <message>
        <source>Save Changes To This Yarn?
%1</source>
        <translation>Enregistrer les modifications de ce fil&#xa0;?
%1</translation>
    </message>
</context>
<context>
    <name>carvolin::YarnListPage</name>
    <message>
        <source>Other Pages</source>
        <translation>Autres pages</translation>
    </message>
</context>
<context>
    <name>carvolin::YarnUnitsProxy</name>
    <message>
        <source>Yield - Metres/Kilogram</source>
        <translation>Métrage - mètres/kilo</translation>
    </message>
    <message>
        <source>Cost Per Kilogram</source>
        <translation>Prix au kilo</translation>
    </message>
    <message>
        <source>The yield (metres per kilogram) must be a number, such as 6773; &quot;%1&quot; is not a number.</source>
        <translation>Le métrage (mètres au kilo) doit être un nombre, comme 6773&#xa0;; «&#xa0;%1&#xa0;» n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The yield (metres per kilogram) %1 is too big; it can be at most %2.</source>
        <translation>Le métrage (mètres au kilo) %1 est trop grand&#xa0;; il peut être au plus de %2.</translation>
    </message>
    <message>
        <source>The cost per kilogram %1 is too big to keep.</source>
        <translation>Le prix au kilo %1 est trop grand pour être gardé.</translation>
    </message>
    <message>
        <source>The cost per kilogram must be an amount of money, such as 18.50; &quot;%1&quot; is not a number.</source>
        <translation>Le prix au kilo doit être une somme d&apos;argent, comme 18,50&#xa0;; «&#xa0;%1&#xa0;» n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The Yield - Metres/Kilogram Box Is Empty.
Every Figure Of A Yarn Needs Its Yield: Type The Metres Per Kilogram (Such As 6773), Or Double-Click The Box To Work It Out With The Converter, Then Save Again.</source>
        <translation>La case Métrage - mètres/kilo est vide.
Chaque chiffre d&apos;un fil a besoin de son métrage&#xa0;: tapez les mètres au kilo (comme 6773), ou double-cliquez sur la case pour le calculer avec le convertisseur, puis enregistrez de nouveau.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Use the shared yarn bank at a server, as postgresql://user@host:5432/database.</source>
        <translation>Utiliser la banque de fils partagée d&apos;un serveur, comme postgresql://user@host:5432/database.</translation>
    </message>
    <message>
        <source>address</source>
        <extracomment>the value the --yarn-bank option takes, in the command-line help</extracomment>
        <translation>adresse</translation>
    </message>
</context>
</TS>

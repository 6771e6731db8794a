<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ExchangeActions</name>
    <message numerus="yes">
        <source>%n Of The Yarns In This File Are Already In The Yarn Bank (Same Description, Color And Supplier).<byte value="xd"/>
Skip Them And Add Only The Others?</source>
        <translation>
            <numerusform>%n Yarn In This File Is Already In The Yarn Bank (Same Description, Color And Supplier).<byte value="xd"/>
Skip It And Add Only The Others?</numerusform>
            <numerusform>%n Of The Yarns In This File Are Already In The Yarn Bank (Same Description, Color And Supplier).<byte value="xd"/>
Skip Them And Add Only The Others?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Yarns From %1 Will Be Added To The Yarn Bank.</source>
        <translation>
            <numerusform>%n Yarn From %1 Will Be Added To The Yarn Bank.</numerusform>
            <numerusform>%n Yarns From %1 Will Be Added To The Yarn Bank.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Yarns Already In The Yarn Bank Will Be Skipped.</source>
        <translation>
            <numerusform>%n Yarn Already In The Yarn Bank Will Be Skipped.</numerusform>
            <numerusform>%n Yarns Already In The Yarn Bank Will Be Skipped.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Yarns Were Added To The Yarn Bank.</source>
        <translation>
            <numerusform>%n Yarn Was Added To The Yarn Bank.</numerusform>
            <numerusform>%n Yarns Were Added To The Yarn Bank.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FabricFileReader</name>
    <message numerus="yes">
        <source>The file ends inside weft yarn %1: line %2 announces %n weft yarns of %3 lines each.</source>
        <translation>
            <numerusform>The file ends inside weft yarn %1: line %2 announces %n weft yarn of %3 lines each.</numerusform>
            <numerusform>The file ends inside weft yarn %1: line %2 announces %n weft yarns of %3 lines each.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file ends inside warp yarn %1: line %2 announces %n warp yarns of %3 lines each.</source>
        <translation>
            <numerusform>The file ends inside warp yarn %1: line %2 announces %n warp yarn of %3 lines each.</numerusform>
            <numerusform>The file ends inside warp yarn %1: line %2 announces %n warp yarns of %3 lines each.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FinishedSizePlan</name>
    <message numerus="yes">
        <source>Warp pattern: %n repeats of %1 ends</source>
        <translation>
            <numerusform>Warp pattern: %n repeat of %1 ends</numerusform>
            <numerusform>Warp pattern: %n repeats of %1 ends</numerusform>
        </translation>
    </message>
</context>
</TS>

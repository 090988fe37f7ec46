<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>FieldTexts</name>
    <message>
        <location filename="../../fields/fieldtexts.cpp" line="+5"/>
        <source>A group address is main/middle/sub: main 0 to 15, middle 0 to 7, sub 0 to 255, without leading zeros, for example 1/2/3. The panel cannot use 0/0/0.</source>
        <translation>Eine Gruppenadresse hat die Form Haupt/Mitte/Unter: Hauptgruppe 0 bis 15, Mittelgruppe 0 bis 7, Untergruppe 0 bis 255, ohne führende Nullen, zum Beispiel 1/2/3. Das Panel kann 0/0/0 nicht verwenden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A device address is two numbers from 0 to 255 without leading zeros, with a slash between them, for example 1/16.</source>
        <translation>Eine Geräteadresse besteht aus zwei Zahlen von 0 bis 255 ohne führende Nullen mit einem Schrägstrich dazwischen, zum Beispiel 1/16.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A function code is two hexadecimal bytes from 00 to FF with a slash between them, for example 0A/FF.</source>
        <translation>Ein Funktionscode besteht aus zwei hexadezimalen Bytes von 00 bis FF mit einem Schrägstrich dazwischen, zum Beispiel 0A/FF.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The password is exactly four digits (0 to 9).</source>
        <translation>Das Passwort besteht aus genau vier Ziffern (0 bis 9).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>Geben Sie eine ganze Zahl von %1 bis %2 ein.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enter a number from %1 to %2 in steps of %3.</source>
        <translation>Geben Sie eine Zahl von %1 bis %2 in Schritten von %3 ein.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is empty.</source>
        <translation>%1 ist leer.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: &quot;%2&quot; is not a group address.</source>
        <translation>%1: „%2“ ist keine Gruppenadresse.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: the panel cannot use the group address 0/0/0.</source>
        <translation>%1: Das Panel kann die Gruppenadresse 0/0/0 nicht verwenden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: &quot;%2&quot; is not a device address.</source>
        <translation>%1: „%2“ ist keine Geräteadresse.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: &quot;%2&quot; is not a group address: its numbers are written without leading zeros, as in &quot;%3&quot;.</source>
        <translation>%1: „%2“ ist keine Gruppenadresse: Ihre Zahlen werden ohne führende Nullen geschrieben, etwa „%3“.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: &quot;%2&quot; is not a device address: its numbers are written without leading zeros, as in &quot;%3&quot;.</source>
        <translation>%1: „%2“ ist keine Geräteadresse: Ihre Zahlen werden ohne führende Nullen geschrieben, etwa „%3“.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: &quot;%2&quot; is not a function code.</source>
        <translation>%1: „%2“ ist kein Funktionscode.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>It begins with a blank.</source>
        <translation>Am Anfang steht ein Leerzeichen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It ends with a blank.</source>
        <translation>Am Ende steht ein Leerzeichen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It begins and ends with a blank.</source>
        <translation>Am Anfang und am Ende stehen Leerzeichen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It holds only blanks.</source>
        <translation>Der Text besteht nur aus Leerzeichen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>%1 %2</source>
        <extracomment>Joins two sentences of a message: &quot;... is not a group address.&quot; and &quot;It begins with a blank.&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Without the blanks and the leading zeros it reads &quot;%1&quot;.</source>
        <translation>Ohne die Leerzeichen und die führenden Nullen lautet der Text „%1“.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Without the blanks it reads &quot;%1&quot;.</source>
        <translation>Ohne die Leerzeichen lautet der Text „%1“.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: the password is not four digits.</source>
        <translation>%1: Das Passwort besteht nicht aus vier Ziffern.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: &quot;%2&quot; is not accepted.</source>
        <translation>%1: „%2“ wird nicht angenommen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>.</source>
        <comment>The decimal sign of numbers in this language: &quot;.&quot; or &quot;,&quot;</comment>
        <translation>,</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Address not accepted</source>
        <translation>Adresse nicht angenommen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Function code not accepted</source>
        <translation>Funktionscode nicht angenommen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password not accepted</source>
        <translation>Passwort nicht angenommen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Value not accepted</source>
        <translation>Wert nicht angenommen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, row %2</source>
        <translation>%1, Zeile %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>this field</source>
        <translation>dieses Feld</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&quot;%1&quot;</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> &gt; </source>
        <extracomment>Separates the pages, boxes and label that name a field: &quot;Fan speed &gt; setting group addr.&quot;</extracomment>
        <translation> &gt; </translation>
    </message>
</context>
</TS>

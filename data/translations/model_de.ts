<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>GeneralParameter</name>
    <message>
        <location filename="../../model/generalparameter.cpp" line="+77"/>
        <source>save scene ?</source>
        <translation>Szene speichern ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update data now ?</source>
        <translation>Daten jetzt aktualisieren ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current Brightness Value:</source>
        <translation>Aktueller Helligkeitswert:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current Fan Speed Value:</source>
        <translation>Aktuelle Lüfterstufe:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setpoint Temperature:</source>
        <translation>Solltemperatur:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Setup</source>
        <translation>Zeiteinstellung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Switch</source>
        <translation>Zeitschaltuhr</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>page %1</source>
        <translation>Seite %1</translation>
    </message>
</context>
<context>
    <name>PanelParameter</name>
    <message>
        <location filename="../../model/panelparameter.cpp" line="+84"/>
        <source>Cannot open database</source>
        <translation>Datenbank kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to establish a database connection.</source>
        <translation>Es kann keine Verbindung zur Datenbank hergestellt werden.</translation>
    </message>
    <message>
        <location line="+227"/>
        <source> Inch(%1*%2)</source>
        <translation> Zoll(%1*%2)</translation>
    </message>
</context>
<context>
    <name>RecordDefaults</name>
    <message>
        <location filename="../../model/recorddefaults.cpp" line="+46"/>
        <source>Switch</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Dimming</source>
        <translation>Dimmer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Active dimming up</source>
        <translation>Aktiv heller dimmen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Active dimming down</source>
        <translation>Aktiv dunkler dimmen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dimming absolutely</source>
        <translation>Absolut dimmen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Curtain</source>
        <translation>Vorhang</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>back</source>
        <translation>zurück</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Scene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Customize</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>HVAC</source>
        <translation>Thermostat</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Aircondiction</source>
        <translation>Klimaanlage</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>background music</source>
        <translation>Hintergrundmusik</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Air meter</source>
        <translation>Luftgütemesser</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Rgb dimming</source>
        <translation>RGB-Dimmer</translation>
    </message>
</context>
<context>
    <name>SendValueRules</name>
    <message>
        <location filename="../../model/sendvaluerules.cpp" line="+40"/>
        <location line="+8"/>
        <location line="+5"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>The send values of the modes must differ from each other.</source>
        <translation>Die Sendewerte der Betriebsarten müssen verschieden sein.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The send values of the fan speeds must differ from each other.</source>
        <translation>Die Sendewerte der Lüfterstufen müssen verschieden sein.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The send values of the fan speeds must rise from the first speed to the last.</source>
        <translation>Die Sendewerte der Lüfterstufen müssen von der ersten bis zur letzten Stufe steigen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Send value error</source>
        <translation>Fehler in den Sendewerten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The send values must differ from each other.</source>
        <translation>Die Sendewerte müssen verschieden sein.</translation>
    </message>
</context>
<context>
    <name>UiPointSetClass</name>
    <message>
        <location filename="../../model/uipointsetclass.cpp" line="+11"/>
        <location line="+17"/>
        <location line="+13"/>
        <source>custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
</context>
</TS>

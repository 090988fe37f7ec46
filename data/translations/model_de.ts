<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ControlTree</name>
    <message>
        <source>%1 function</source>
        <translation>Funktion: %1</translation>
    </message>
</context>
<context>
    <name>GeneralParameter</name>
    <message>
        <source>save scene ?</source>
        <translation>Szene speichern ?</translation>
    </message>
    <message>
        <source>Update data now ?</source>
        <translation>Daten jetzt aktualisieren ?</translation>
    </message>
    <message>
        <source>Current Brightness Value:</source>
        <translation>Aktueller Helligkeitswert:</translation>
    </message>
    <message>
        <source>Current Fan Speed Value:</source>
        <translation>Aktuelle Lüfterstufe:</translation>
    </message>
    <message>
        <source>Setpoint Temperature:</source>
        <translation>Solltemperatur:</translation>
    </message>
    <message>
        <source>Time Setup</source>
        <translation>Zeiteinstellung</translation>
    </message>
    <message>
        <source>Time Switch</source>
        <translation>Zeitschaltuhr</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>Seite %1</translation>
    </message>
</context>
<context>
    <name>GraphicsScene</name>
    <message>
        <source>switch function</source>
        <translation>Funktion: Schalter</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>dimming function</source>
        <translation>Funktion: Dimmer</translation>
    </message>
    <message>
        <source>dimming</source>
        <translation>Dimmer</translation>
    </message>
    <message>
        <source>curtain function</source>
        <translation>Funktion: Jalousie</translation>
    </message>
    <message>
        <source>curtain</source>
        <translation>Jalousie</translation>
    </message>
    <message>
        <source>scene function</source>
        <translation>Funktion: Szene</translation>
    </message>
    <message>
        <source>scene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <source>customize function</source>
        <translation>Funktion: Benutzerdefiniert</translation>
    </message>
    <message>
        <source>customize</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>HVAC function</source>
        <translation>Funktion: Thermostat</translation>
    </message>
    <message>
        <source>HVAC</source>
        <translation>Thermostat</translation>
    </message>
    <message>
        <source>aircondiction function</source>
        <translation>Funktion: Klimaanlage</translation>
    </message>
    <message>
        <source>aircondiction</source>
        <translation>Klimaanlage</translation>
    </message>
    <message>
        <source>bgMusic</source>
        <translation>Hintergrund-Musik</translation>
    </message>
    <message>
        <source>airMeter function</source>
        <translation>Funktion: Luftqualität</translation>
    </message>
    <message>
        <source>airMeter</source>
        <translation>Luftqualität</translation>
    </message>
    <message>
        <source>RGB function</source>
        <translation>Funktion: RGB-Dimmer</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB-Dimmer</translation>
    </message>
</context>
<context>
    <name>PanelParameter</name>
    <message>
        <source>Cannot open database</source>
        <translation>Datenbank kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Unable to establish a database connection.</source>
        <translation>Es kann keine Verbindung zur Datenbank hergestellt werden.</translation>
    </message>
    <message>
        <source> Inch(%1*%2)</source>
        <translation> Zoll(%1*%2)</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
</context>
<context>
    <name>RecordDefaults</name>
    <message>
        <source>Switch</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>Dimming</source>
        <translation>Dimmen</translation>
    </message>
    <message>
        <source>Active dimming up</source>
        <translation>Aktiv heller dimmen</translation>
    </message>
    <message>
        <source>Active dimming down</source>
        <translation>Aktiv dunkler dimmen</translation>
    </message>
    <message>
        <source>Dimming absolutely</source>
        <translation>Absolut dimmen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Curtain</source>
        <translation>Vorhang</translation>
    </message>
    <message>
        <source>back</source>
        <translation>zurück</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>HVAC</source>
        <translation>HLK</translation>
    </message>
    <message>
        <source>Aircondiction</source>
        <translation>Klimaanlage</translation>
    </message>
    <message>
        <source>background music</source>
        <translation>Hintergrundmusik</translation>
    </message>
    <message>
        <source>Air meter</source>
        <translation>Luftmessgerät</translation>
    </message>
    <message>
        <source>Rgb dimming</source>
        <translation>RGB-Dimmen</translation>
    </message>
</context>
<context>
    <name>UiPointSetClass</name>
    <message>
        <source>custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
</context>
</TS>

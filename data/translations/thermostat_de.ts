<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ThermostatSettingDialog</name>
    <message>
        <location filename="../../thermostat/forms/thermostatsettingdialog.ui" line="+50"/>
        <source>General Setting</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Measurement Setting</source>
        <translation>Messeinstellungen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--Object for measurement</source>
        <translation>--Objekte für Messung</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--Object for cooling/heating</source>
        <translation>--Objekte für Kühlen/Heizen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cooling control</source>
        <translation>Kühlregelung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Heating control</source>
        <translation>Heizregelung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cooling/Heating control</source>
        <translation>Regelung Kühlen/Heizen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--Object for control</source>
        <translation>--Objekte für Regelung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--Object for fan</source>
        <translation>--Objekte für Lüfter</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--Object for setpoint</source>
        <translation>--Objekte für Sollwerte</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Button Setting</source>
        <translation>Schaltflächeneinstellung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>System Setting</source>
        <translation>Systemeinstellung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Control System</source>
        <translation>Regelsystem</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+709"/>
        <location line="+696"/>
        <location line="+1188"/>
        <location line="+968"/>
        <location line="+278"/>
        <source>Cooling</source>
        <translation>Kühlen</translation>
    </message>
    <message>
        <location line="-3829"/>
        <source>Cooling and Heating</source>
        <translation>Kühlen und Heizen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Heating and cooling share object</source>
        <translation>Gemeinsame Objekte für Heizen und Kühlen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Indoor Temperature Sensor</source>
        <translation>Innentemperaturfühler</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+93"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="-82"/>
        <location line="+93"/>
        <source>Internal</source>
        <translation>Intern</translation>
    </message>
    <message>
        <location line="-88"/>
        <location line="+93"/>
        <source>External</source>
        <translation>Extern</translation>
    </message>
    <message>
        <location line="-85"/>
        <location line="+93"/>
        <source>Period</source>
        <translation>Zyklus</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+93"/>
        <location line="+148"/>
        <location line="+693"/>
        <source>(s)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <location line="-918"/>
        <location line="+90"/>
        <source>Correction</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <location line="-77"/>
        <location line="+654"/>
        <location line="+29"/>
        <location line="+29"/>
        <location line="+29"/>
        <location line="+35"/>
        <location line="+29"/>
        <location line="+29"/>
        <location line="+29"/>
        <location line="+75"/>
        <source>(℃)</source>
        <translation>(℃)</translation>
    </message>
    <message>
        <location line="-913"/>
        <source>Humidity Sensor</source>
        <translation>Feuchtefühler</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>(%)</source>
        <translation>(%)</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+210"/>
        <location line="+87"/>
        <location line="+87"/>
        <location line="+554"/>
        <location line="+93"/>
        <location line="+93"/>
        <location line="+125"/>
        <location line="+114"/>
        <location line="+111"/>
        <location line="+92"/>
        <location line="+98"/>
        <location line="+86"/>
        <location line="+95"/>
        <location line="+86"/>
        <location line="+95"/>
        <location line="+75"/>
        <location line="+109"/>
        <location line="+86"/>
        <location line="+1524"/>
        <location line="+96"/>
        <location line="+93"/>
        <location line="+96"/>
        <location line="+93"/>
        <location line="+96"/>
        <location line="+93"/>
        <location line="+82"/>
        <location line="+113"/>
        <location line="+82"/>
        <location line="+114"/>
        <location line="+78"/>
        <location line="+106"/>
        <location line="+79"/>
        <location line="+88"/>
        <location line="+79"/>
        <location line="+88"/>
        <location line="+79"/>
        <location line="+88"/>
        <location line="+79"/>
        <location line="+172"/>
        <location line="+86"/>
        <location line="+92"/>
        <location line="+83"/>
        <location line="+126"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+96"/>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <location line="-6747"/>
        <source>Temperature Initial Setting</source>
        <translation>Temperatur-Grundeinstellung</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Unit(℃/℉)</source>
        <translation>Einheit(℃/℉)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Fahrenheit(℉)</source>
        <translation>Fahrenheit(℉)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Celsius(℃)</source>
        <translation>Celsius(℃)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Auto Switching</source>
        <translation>Automatisch wechseln</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+5531"/>
        <location line="+32"/>
        <source>Disable</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <location line="-5558"/>
        <location line="+5531"/>
        <location line="+11"/>
        <location line="+21"/>
        <source>Enable</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <location line="-5555"/>
        <source>Interval Time</source>
        <translation>Intervallzeit</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Type to show</source>
        <translation>Angezeigter Wert</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Indoor</source>
        <translation>Innen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outdoor</source>
        <translation>Außen</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Outdoor temperature</source>
        <translation>Außentemperatur</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+87"/>
        <location line="+87"/>
        <location line="+955"/>
        <location line="+216"/>
        <location line="+184"/>
        <location line="+181"/>
        <location line="+181"/>
        <location line="+184"/>
        <location line="+2571"/>
        <location line="+930"/>
        <location line="+178"/>
        <location line="+137"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+96"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="-6548"/>
        <location line="+87"/>
        <location line="+87"/>
        <location line="+554"/>
        <location line="+93"/>
        <location line="+93"/>
        <location line="+86"/>
        <location line="+126"/>
        <location line="+111"/>
        <location line="+105"/>
        <location line="+98"/>
        <location line="+86"/>
        <location line="+95"/>
        <location line="+86"/>
        <location line="+95"/>
        <location line="+89"/>
        <location line="+95"/>
        <location line="+86"/>
        <location line="+1538"/>
        <location line="+96"/>
        <location line="+93"/>
        <location line="+96"/>
        <location line="+93"/>
        <location line="+96"/>
        <location line="+93"/>
        <location line="+82"/>
        <location line="+113"/>
        <location line="+82"/>
        <location line="+114"/>
        <location line="+78"/>
        <location line="+109"/>
        <location line="+79"/>
        <location line="+88"/>
        <location line="+79"/>
        <location line="+88"/>
        <location line="+79"/>
        <location line="+88"/>
        <location line="+79"/>
        <location line="+152"/>
        <location line="+86"/>
        <location line="+95"/>
        <location line="+83"/>
        <location line="+140"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+96"/>
        <source>Addr.</source>
        <translation>Adr.</translation>
    </message>
    <message>
        <location line="-6499"/>
        <source>Indoor temperature</source>
        <translation>Innentemperatur</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Humidity</source>
        <translation>Feuchte</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Initial state</source>
        <translation>Anfangszustand</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cooling/Heating</source>
        <translation>Kühlen/Heizen</translation>
    </message>
    <message>
        <location line="-696"/>
        <location line="+709"/>
        <location line="+928"/>
        <location line="+1331"/>
        <location line="+472"/>
        <location line="+275"/>
        <source>Heating</source>
        <translation>Heizen</translation>
    </message>
    <message>
        <location line="-3878"/>
        <source>Thermostat setting</source>
        <translation>Thermostat-Einstellungen</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Cooling/Heating setpoint</source>
        <translation>Sollwerte Kühlen/Heizen</translation>
    </message>
    <message>
        <location line="+835"/>
        <source>Mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Comfort</source>
        <translation>Komfort</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Standby</source>
        <translation>Standby</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Protection</source>
        <translation>Schutz</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Setpoint</source>
        <translation>Sollwert</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Comfort at cooling</source>
        <translation>Komfort beim Kühlen</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Standby at cooling</source>
        <translation>Standby beim Kühlen</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Night at cooling</source>
        <translation>Nacht beim Kühlen</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Protection at cooling</source>
        <translation>Schutz beim Kühlen</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Comfort at heating</source>
        <translation>Komfort beim Heizen</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Standby at heating</source>
        <translation>Standby beim Heizen</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Night at heating</source>
        <translation>Nacht beim Heizen</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Protection at heating</source>
        <translation>Schutz beim Heizen</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Control after setting</source>
        <translation>Regelung nach Sollwertänderung</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delay time</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Minimum distance</source>
        <translation>Mindestabstand</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Between heating mode and cooling mode</source>
        <translation>Zwischen Heiz- und Kühlbetrieb</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Cooling temperature setting</source>
        <translation>Solltemperatur Kühlen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cooling setting</source>
        <translation>Einstellung Kühlen</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Heating temperature setting</source>
        <translation>Solltemperatur Heizen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Heating setting</source>
        <translation>Einstellung Heizen</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Temperature setting</source>
        <translation>Solltemperatur</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+89"/>
        <location line="+237"/>
        <location line="+200"/>
        <location line="+184"/>
        <location line="+181"/>
        <location line="+184"/>
        <location line="+1621"/>
        <location line="+96"/>
        <location line="+93"/>
        <location line="+96"/>
        <location line="+93"/>
        <location line="+96"/>
        <location line="+93"/>
        <location line="+195"/>
        <location line="+196"/>
        <location line="+922"/>
        <location line="+181"/>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <location line="-4633"/>
        <location line="+120"/>
        <location line="+111"/>
        <location line="+98"/>
        <location line="+98"/>
        <location line="+86"/>
        <location line="+95"/>
        <location line="+86"/>
        <location line="+95"/>
        <location line="+133"/>
        <location line="+51"/>
        <location line="+86"/>
        <location line="+2146"/>
        <location line="+82"/>
        <location line="+113"/>
        <location line="+82"/>
        <location line="+264"/>
        <location line="+79"/>
        <location line="+88"/>
        <location line="+79"/>
        <location line="+88"/>
        <location line="+79"/>
        <location line="+88"/>
        <location line="+79"/>
        <location line="+148"/>
        <location line="+86"/>
        <location line="+95"/>
        <location line="+83"/>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location line="-4344"/>
        <source>Mode Comfort</source>
        <translation>Betriebsart Komfort</translation>
    </message>
    <message>
        <location line="+184"/>
        <source>Mode Standby</source>
        <translation>Betriebsart Standby</translation>
    </message>
    <message>
        <location line="+181"/>
        <source>Mode Night</source>
        <translation>Betriebsart Nacht</translation>
    </message>
    <message>
        <location line="+184"/>
        <source>Mode Protection</source>
        <translation>Betriebsart Schutz</translation>
    </message>
    <message>
        <location line="+210"/>
        <location line="+380"/>
        <location line="+400"/>
        <source>Control type</source>
        <translation>Regelungsart</translation>
    </message>
    <message>
        <location line="-772"/>
        <location line="+380"/>
        <location line="+400"/>
        <source>continuous PI control</source>
        <translation>stetige PI-Regelung</translation>
    </message>
    <message>
        <location line="-775"/>
        <location line="+380"/>
        <location line="+400"/>
        <source>switching PI control</source>
        <translation>schaltende PI-Regelung</translation>
    </message>
    <message>
        <location line="-761"/>
        <location line="+168"/>
        <location line="+212"/>
        <location line="+178"/>
        <location line="+260"/>
        <location line="+116"/>
        <location line="+159"/>
        <source>Control parameter</source>
        <translation>Regelparameter</translation>
    </message>
    <message>
        <location line="-1085"/>
        <location line="+168"/>
        <location line="+766"/>
        <location line="+278"/>
        <source>cooling ceiling(5 K/240 min)</source>
        <translation>Kühldecke(5 K/240 min)</translation>
    </message>
    <message>
        <location line="-1207"/>
        <location line="+168"/>
        <location line="+222"/>
        <location line="+178"/>
        <location line="+260"/>
        <location line="+106"/>
        <location line="+169"/>
        <location line="+109"/>
        <source>split unit(4 K/90 min)</source>
        <translation>Split-Gerät(4 K/90 min)</translation>
    </message>
    <message>
        <location line="-1207"/>
        <location line="+168"/>
        <location line="+222"/>
        <location line="+178"/>
        <location line="+260"/>
        <location line="+106"/>
        <location line="+169"/>
        <location line="+109"/>
        <source>user-defined parameter</source>
        <translation>benutzerdefinierte Parameter</translation>
    </message>
    <message>
        <location line="-1204"/>
        <location line="+168"/>
        <location line="+222"/>
        <location line="+178"/>
        <location line="+260"/>
        <location line="+106"/>
        <location line="+169"/>
        <location line="+109"/>
        <source>Proportional range in 0.1 Celsius</source>
        <translation>Proportionalbereich in 0,1 °C</translation>
    </message>
    <message>
        <location line="-1192"/>
        <location line="+168"/>
        <location line="+222"/>
        <location line="+178"/>
        <location line="+257"/>
        <location line="+109"/>
        <location line="+169"/>
        <location line="+109"/>
        <source>Reset time in min</source>
        <translation>Nachstellzeit in min</translation>
    </message>
    <message>
        <location line="-1195"/>
        <location line="+168"/>
        <location line="+222"/>
        <location line="+178"/>
        <location line="+257"/>
        <location line="+109"/>
        <location line="+169"/>
        <location line="+109"/>
        <source>Minimum control value in %</source>
        <translation>Minimale Stellgröße in %</translation>
    </message>
    <message>
        <location line="-1195"/>
        <location line="+168"/>
        <location line="+222"/>
        <location line="+178"/>
        <location line="+257"/>
        <location line="+109"/>
        <location line="+169"/>
        <location line="+109"/>
        <source>Maximum control value in %</source>
        <translation>Maximale Stellgröße in %</translation>
    </message>
    <message>
        <location line="-1192"/>
        <location line="+390"/>
        <location line="+288"/>
        <source>Send control value at variation of (%)</source>
        <translation>Stellgröße senden bei Änderung um (%)</translation>
    </message>
    <message>
        <location line="-661"/>
        <location line="+390"/>
        <location line="+288"/>
        <source>Period of sending control value in min</source>
        <translation>Sendezyklus der Stellgröße in min</translation>
    </message>
    <message>
        <location line="-527"/>
        <location line="+400"/>
        <location line="+399"/>
        <source>PWM cycle time in min</source>
        <translation>PWM-Zykluszeit in min</translation>
    </message>
    <message>
        <location line="-679"/>
        <location line="+178"/>
        <location line="+260"/>
        <location line="+275"/>
        <source>hot water heating(5 K/150 min)</source>
        <translation>Warmwasserheizung(5 K/150 min)</translation>
    </message>
    <message>
        <location line="-708"/>
        <location line="+178"/>
        <location line="+260"/>
        <location line="+275"/>
        <source>floor heating(5 K/240 min)</source>
        <translation>Fußbodenheizung(5 K/240 min)</translation>
    </message>
    <message>
        <location line="-708"/>
        <location line="+178"/>
        <location line="+260"/>
        <location line="+275"/>
        <source>electric heating(4 K/100 min)</source>
        <translation>Elektroheizung(4 K/100 min)</translation>
    </message>
    <message>
        <location line="-371"/>
        <source>Cooling and heating</source>
        <translation>Kühlen und Heizen</translation>
    </message>
    <message>
        <location line="+472"/>
        <source>Cooling control parameter</source>
        <translation>Regelparameter Kühlen</translation>
    </message>
    <message>
        <location line="+158"/>
        <source>Cooling continuous control</source>
        <translation>Stetige Regelung Kühlen</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Cooling PWM control</source>
        <translation>PWM-Regelung Kühlen</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Heating continuous control</source>
        <translation>Stetige Regelung Heizen</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Heating PWM control</source>
        <translation>PWM-Regelung Heizen</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Continuous control</source>
        <translation>Stetige Regelung</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>PWM control</source>
        <translation>PWM-Regelung</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>PI control enable</source>
        <translation>PI-Regelung freigeben</translation>
    </message>
    <message>
        <location line="+99"/>
        <location line="+195"/>
        <location line="+383"/>
        <location line="+167"/>
        <location line="+167"/>
        <location line="+167"/>
        <source>status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="-983"/>
        <source>PI control disable</source>
        <translation>PI-Regelung sperren</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Fan Speed</source>
        <translation>Lüfterstufe</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>Fan speed mode</source>
        <translation>Lüfterstufen-Modus</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Fan speed off setting</source>
        <translation>Lüfterstufe Aus</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>Fan speed 1 setting</source>
        <translation>Lüfterstufe 1</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>Fan speed 2 setting</source>
        <translation>Lüfterstufe 2</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>Fan speed 3 setting</source>
        <translation>Lüfterstufe 3</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>Send fan speed value</source>
        <translation>Senden der Lüfterstufe freigeben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Send fan speed automatically</source>
        <translation>Lüfterstufe automatisch senden</translation>
    </message>
    <message>
        <location line="-692"/>
        <source>Adjustable value(0~255)</source>
        <translation>Einstellbarer Wert(0~255)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fixed value</source>
        <translation>Fester Wert</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+167"/>
        <location line="+167"/>
        <location line="+167"/>
        <source>setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <location line="+197"/>
        <source>Auto mode</source>
        <translation>Automatikbetrieb</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Fan Mode Manual</source>
        <translation>Lüftermodus manuell</translation>
    </message>
    <message>
        <location line="+181"/>
        <source>Fan Mode Auto</source>
        <translation>Lüftermodus automatisch</translation>
    </message>
    <message>
        <location line="+211"/>
        <source>Cooling comfort temperature</source>
        <translation>Komforttemperatur Kühlen</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Cooling standby temperature</source>
        <translation>Standbytemperatur Kühlen</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Cooling night temperature</source>
        <translation>Nachttemperatur Kühlen</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Cooling protection temperature</source>
        <translation>Schutztemperatur Kühlen</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Heating comfort temperature</source>
        <translation>Komforttemperatur Heizen</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Heating standby temperature</source>
        <translation>Standbytemperatur Heizen</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Heating night temperature</source>
        <translation>Nachttemperatur Heizen</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Heating protection temperature</source>
        <translation>Schutztemperatur Heizen</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>

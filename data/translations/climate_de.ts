<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AirMeterSettingDialog</name>
    <message>
        <location filename="../../climate/airmetersettingdialog.cpp" line="+29"/>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>telegram setting</source>
        <translation>Telegrammeinstellung</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Page number:</source>
        <translation>Seitenanzahl:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Air quality:</source>
        <translation>Luftqualität:</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Group addr:</source>
        <translation>Gruppenadr.:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
</context>
<context>
    <name>AircondictionSettingDialog_knx</name>
    <message>
        <location filename="../../climate/aircondictionsettingdialog_knx.cpp" line="+90"/>
        <source>Telegram setting</source>
        <translation>Telegrammeinstellung</translation>
    </message>
    <message>
        <location line="+227"/>
        <source>Attention</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode 1 sends the standard 2-byte KNX temperature value;
mode 2 sends 1-byte telegrams holding the absolute value for the infrared device;
mode 3 is mode 2 with send values you edit yourself.</source>
        <translation>Modus 1 sendet den KNX-Standardwert der Temperatur mit 2 Byte;
Modus 2 sendet 1-Byte-Telegramme mit dem Absolutwert für das Infrarotgerät;
Modus 3 ist Modus 2 mit Sendewerten, die Sie selbst festlegen.</translation>
    </message>
</context>
<context>
    <name>AircondictionSettingDialog_rs485</name>
    <message>
        <location filename="../../climate/aircondictionsettingdialog_rs485.cpp" line="+25"/>
        <source>telegram setting</source>
        <translation>Telegrammeinstellung</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan speed</source>
        <translation>Lüfterstufe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>Ein/Aus-Status</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode addr</source>
        <translation>Modus-Adr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed addr</source>
        <translation>Lüfterstufen-Adr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status addr</source>
        <translation>Status-Adr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature addr</source>
        <translation>Temperatur-Adr.</translation>
    </message>
</context>
<context>
    <name>AircondictionSettingWidget_knx</name>
    <message>
        <location filename="../../climate/forms/aircondictionsettingwidget_knx.ui" line="+26"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Temperature setting</source>
        <translation>Temperatureinstellung</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>unit:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>auto switching:</source>
        <translation>Automatisch wechseln:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>interval time:</source>
        <translation>Intervallzeit:</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>correction:</source>
        <translation>Korrektur:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>internal sensor proportion:</source>
        <translation>Anteil interner Sensor:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>mode length:</source>
        <translation>Moduslänge:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>temperature value setting:</source>
        <translation>Temperaturwerte:</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+496"/>
        <location line="+98"/>
        <location line="+481"/>
        <source>setting group addr.</source>
        <translation>Einstellungs-Gruppenadr.</translation>
    </message>
    <message>
        <location line="-1062"/>
        <location line="+510"/>
        <location line="+136"/>
        <location line="+617"/>
        <location line="+274"/>
        <location line="+139"/>
        <location line="+139"/>
        <location line="+139"/>
        <source>feedback group addr.</source>
        <translation>Rückmelde-Gruppenadr.</translation>
    </message>
    <message>
        <location line="-1941"/>
        <source>indoor-temperature group addr.</source>
        <translation>Gruppenadr. Innentemperatur</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>temperature up-down function:</source>
        <translation>Temperatur auf/ab:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>temperature up-down group addr.</source>
        <translation>Gruppenadr. Temperatur auf/ab</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Centigrade(℃)</source>
        <translation>Celsius(℃)</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+56"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+56"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+50"/>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>internal sensor</source>
        <translation>Interner Sensor</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>*0.1°C</source>
        <translation>*0,1 °C</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+1225"/>
        <source>mode 1</source>
        <translation>Modus 1</translation>
    </message>
    <message>
        <location line="-1220"/>
        <location line="+1359"/>
        <source>mode 2</source>
        <translation>Modus 2</translation>
    </message>
    <message>
        <location line="-1354"/>
        <location line="+1493"/>
        <source>mode 3</source>
        <translation>Modus 3</translation>
    </message>
    <message>
        <location line="-1433"/>
        <source>setting</source>
        <translation>Einstellen</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>disable</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>up/down(1/0)</source>
        <translation>Auf/Ab(1/0)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>up/down(0/1)</source>
        <translation>Auf/Ab(0/1)</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Power</source>
        <translation>Ein/Aus</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Power setting</source>
        <translation>Ein/Aus-Einstellung</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>send value setting</source>
        <translation>Sendewerte</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>on/off=1/0</source>
        <translation>Ein/Aus=1/0</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>on/off=0/1</source>
        <translation>Ein/Aus=0/1</translation>
    </message>
    <message>
        <location line="+103"/>
        <location line="+427"/>
        <source>send value setting:</source>
        <translation>Sendewerte:</translation>
    </message>
    <message>
        <location line="-273"/>
        <source>Fixed value</source>
        <translation>Feste Werte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Custom(value)</source>
        <translation>Benutzerdefiniert (Werte)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Custom(range)</source>
        <translation>Benutzerdefiniert (Bereich)</translation>
    </message>
    <message>
        <location line="+243"/>
        <source>mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Work mode setting</source>
        <translation>Betriebsart-Einstellung</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>default(1 byte)</source>
        <translation>Standard (1 Byte)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>custom(1 byte)</source>
        <translation>Benutzerdefiniert (1 Byte)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <location line="-1124"/>
        <source>temperature source:</source>
        <translation>Temperaturquelle:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>read temperature actively</source>
        <translation>Temperatur aktiv lesen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>period of active reading</source>
        <translation>Leseintervall</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Fahrenheit(℉)</source>
        <translation>Fahrenheit(℉)</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>KNX bus</source>
        <translation>KNX-Bus</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+277"/>
        <source>Fan speed</source>
        <translation>Lüfterstufe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fan speed setting</source>
        <translation>Lüfterstufen-Einstellung</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>fan speed 1 value:</source>
        <translation>Wert Lüfterstufe 1:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>fan speed 2 value:</source>
        <translation>Wert Lüfterstufe 2:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>fan speed 3 value:</source>
        <translation>Wert Lüfterstufe 3:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>fan speed 4 value:</source>
        <translation>Wert Lüfterstufe 4:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>fan speed 1 feedback value:</source>
        <translation>Rückmeldewert Lüfterstufe 1:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>fan speed 2 feedback value:</source>
        <translation>Rückmeldewert Lüfterstufe 2:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>fan speed 3 feedback value:</source>
        <translation>Rückmeldewert Lüfterstufe 3:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>fan speed 4 feedback value:</source>
        <translation>Rückmeldewert Lüfterstufe 4:</translation>
    </message>
    <message>
        <location line="+397"/>
        <source>mode 1 value:</source>
        <translation>Wert Modus 1:</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>mode 2 value:</source>
        <translation>Wert Modus 2:</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>mode 3 value:</source>
        <translation>Wert Modus 3:</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>mode 4 value:</source>
        <translation>Wert Modus 4:</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>mode 1 feedback value:</source>
        <translation>Rückmeldewert Modus 1:</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>mode 2 feedback value:</source>
        <translation>Rückmeldewert Modus 2:</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>mode 3 feedback value:</source>
        <translation>Rückmeldewert Modus 3:</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>mode 4 feedback value:</source>
        <translation>Rückmeldewert Modus 4:</translation>
    </message>
    <message>
        <location line="+76"/>
        <location line="+139"/>
        <location line="+139"/>
        <location line="+139"/>
        <source>group addr.</source>
        <translation>Gruppenadr.</translation>
    </message>
    <message>
        <location line="-396"/>
        <location line="+139"/>
        <location line="+139"/>
        <location line="+139"/>
        <source>length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <location line="-396"/>
        <location line="+139"/>
        <location line="+139"/>
        <location line="+139"/>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location line="-375"/>
        <location line="+139"/>
        <location line="+139"/>
        <location line="+139"/>
        <source>feedback length</source>
        <translation>Rückmeldelänge</translation>
    </message>
    <message>
        <location line="-396"/>
        <location line="+139"/>
        <location line="+139"/>
        <location line="+139"/>
        <source>feedback value</source>
        <translation>Rückmeldewert</translation>
    </message>
    <message>
        <location line="-121"/>
        <source>mode 4</source>
        <translation>Modus 4</translation>
    </message>
</context>
<context>
    <name>RgbSettingDialog</name>
    <message>
        <location filename="../../climate/rgbsettingdialog.cpp" line="+43"/>
        <source>RGB Setting</source>
        <translation>RGB-Einstellung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Three single RGB objects</source>
        <translation>Drei einzelne RGB-Objekte</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>RGB object type:</source>
        <translation>RGB-Objekttyp:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>setting addr.</source>
        <translation>Einstellungs-Adr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>status addr.</source>
        <translation>Status-Adr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W channel enable:</source>
        <translation>W-Kanal:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W group addr.</source>
        <translation>W-Gruppenadr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W feedback group addr.</source>
        <translation>W-Rückmelde-Gruppenadr.</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>R group addr.</source>
        <translation>R-Gruppenadr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G group addr.</source>
        <translation>G-Gruppenadr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B group addr.</source>
        <translation>B-Gruppenadr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R feedback group addr.</source>
        <translation>R-Rückmelde-Gruppenadr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G feedback group addr.</source>
        <translation>G-Rückmelde-Gruppenadr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B feedback group addr.</source>
        <translation>B-Rückmelde-Gruppenadr.</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>1 object(3 byte)</source>
        <translation>1 Objekt (3 Byte)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>disable</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>enable</source>
        <translation>Aktiviert</translation>
    </message>
</context>
<context>
    <name>TemperatureSendValueSettingDialog</name>
    <message>
        <location filename="../../climate/temperaturesendvaluesettingdialog.cpp" line="+53"/>
        <source>Temperature send values</source>
        <translation>Temperatur-Sendewerte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Heat mode</source>
        <translation>Heizbetrieb</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cool mode</source>
        <translation>Kühlbetrieb</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Adapt to %1℃</source>
        <translation>Für %1℃</translation>
    </message>
</context>
<context>
    <name>bgMusicSettingDialog_Knx</name>
    <message>
        <location filename="../../climate/bgmusicsettingdialog_knx.cpp" line="+60"/>
        <location line="+18"/>
        <location line="+34"/>
        <location line="+18"/>
        <source>send value setting:</source>
        <translation>Sendewerte:</translation>
    </message>
    <message>
        <location line="-69"/>
        <location line="+18"/>
        <location line="+34"/>
        <location line="+19"/>
        <source>status setting group addr.</source>
        <translation>Einstellungs-Gruppenadr.</translation>
    </message>
    <message>
        <location line="-70"/>
        <location line="+18"/>
        <location line="+53"/>
        <source>feedback status group addr.</source>
        <translation>Rückmelde-Gruppenadr.</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>telegram setting</source>
        <translation>Telegrammeinstellung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--power parameter setting--</source>
        <translation>--Ein/Aus-Parameter--</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--play-stop parameter setting--</source>
        <translation>--Wiedergabe/Stopp-Parameter--</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--mode parameter setting--</source>
        <translation>--Modus-Parameter--</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>mode %1 value:</source>
        <translation>Wert Modus %1:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>mode %1 feedback value:</source>
        <translation>Rückmeldewert Modus %1:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--music-source parameter setting--</source>
        <translation>--Musikquellen-Parameter--</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>music source %1 value:</source>
        <translation>Wert Musikquelle %1:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>music source %1 feedback value:</source>
        <translation>Rückmeldewert Musikquelle %1:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--previous/next track parameter setting--</source>
        <translation>--Titel vor/zurück-Parameter--</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>--volume parameter setting--</source>
        <translation>--Lautstärke-Parameter--</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>length:</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>default value:</source>
        <translation>Standardwert:</translation>
    </message>
</context>
<context>
    <name>bgMusicSettingDialog_rs485</name>
    <message>
        <location filename="../../climate/bgmusicsettingdialog_rs485.cpp" line="+25"/>
        <source>telegram setting</source>
        <translation>Telegrammeinstellung</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>status</source>
        <translation>Ein/Aus-Status</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>play status</source>
        <translation>Wiedergabestatus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>audio source</source>
        <translation>Audioquelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mode addr</source>
        <translation>Modus-Adr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>status addr</source>
        <translation>Status-Adr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>volume addr</source>
        <translation>Lautstärke-Adr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>play addr</source>
        <translation>Wiedergabe-Adr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>audio source addr</source>
        <translation>Audioquellen-Adr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>music change addr</source>
        <translation>Titelwechsel-Adr.</translation>
    </message>
</context>
</TS>

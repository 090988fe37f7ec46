<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MessageShow</name>
    <message>
        <location filename="../../rs485/messageshow.cpp" line="+36"/>
        <source>Switch telegrams</source>
        <translation>Schalter – Telegramme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dimming telegrams</source>
        <translation>Dimmer – Telegramme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Curtain telegrams</source>
        <translation>Vorhang – Telegramme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scene telegrams</source>
        <translation>Szene – Telegramme</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Custom telegrams</source>
        <translation>Benutzerdefiniert – Telegramme</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>No address set</source>
        <translation>Keine Adresse eingestellt</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Telegrams</source>
        <translation>Telegramme</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Air condition telegrams</source>
        <translation>Klimaanlage – Telegramme</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Background music telegrams</source>
        <translation>Hintergrundmusik – Telegramme</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Verify mode error</source>
        <translation>Fehler der Prüfart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The project&apos;s verify mode %1 is unknown, so no messages are shown. Choose the verification in the general settings.</source>
        <translation>Die Prüfart %1 des Projekts ist unbekannt, daher werden keine Telegramme angezeigt. Wählen Sie die Prüfart in den allgemeinen Einstellungen.</translation>
    </message>
    <message>
        <location filename="../../rs485/rs485telegrams.cpp" line="+21"/>
        <location line="+20"/>
        <location line="+101"/>
        <location line="+107"/>
        <source>Open message:</source>
        <translation>Telegramm Ein:</translation>
    </message>
    <message>
        <location line="-225"/>
        <location line="+20"/>
        <location line="+101"/>
        <location line="+107"/>
        <source>Feedback message(open):</source>
        <translation>Rückmeldung (Ein):</translation>
    </message>
    <message>
        <location line="-225"/>
        <location line="+20"/>
        <location line="+101"/>
        <location line="+107"/>
        <source>Close message:</source>
        <translation>Telegramm Aus:</translation>
    </message>
    <message>
        <location line="-225"/>
        <location line="+20"/>
        <location line="+101"/>
        <location line="+107"/>
        <source>Feedback message(close):</source>
        <translation>Rückmeldung (Aus):</translation>
    </message>
    <message>
        <location line="-205"/>
        <source>Dimming up message:</source>
        <translation>Telegramm Heller:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dimming stop message:</source>
        <translation>Telegramm Dimmen Stopp:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dimming down message:</source>
        <translation>Telegramm Dunkler:</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Cool mode message:</source>
        <translation>Telegramm Modus Kühlen:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feedback message(mode-cool):</source>
        <translation>Rückmeldung (Modus Kühlen):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Heat mode message:</source>
        <translation>Telegramm Modus Heizen:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feedback message(mode-heat):</source>
        <translation>Rückmeldung (Modus Heizen):</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>Absolute dimming message:</source>
        <translation>Telegramm Absolutwert:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feedback message(absolute dimming):</source>
        <translation>Rückmeldung (Absolutwert):</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open message:</source>
        <comment>curtain</comment>
        <translation>Telegramm Auf:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close message:</source>
        <comment>curtain</comment>
        <translation>Telegramm Zu:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop message:</source>
        <comment>curtain</comment>
        <translation>Telegramm Stopp:</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Dehumidify mode message:</source>
        <translation>Telegramm Modus Entfeuchten:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feedback message(mode-dehumidify):</source>
        <translation>Rückmeldung (Modus Entfeuchten):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fan mode message:</source>
        <translation>Telegramm Modus Lüften:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feedback message(mode-fan):</source>
        <translation>Rückmeldung (Modus Lüften):</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>High speed message:</source>
        <translation>Telegramm Lüfter hoch:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feedback message(speed-high):</source>
        <translation>Rückmeldung (Lüfter hoch):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Middle speed message:</source>
        <translation>Telegramm Lüfter mittel:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feedback message(speed-middle):</source>
        <translation>Rückmeldung (Lüfter mittel):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Low speed message:</source>
        <translation>Telegramm Lüfter niedrig:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feedback message(speed-low):</source>
        <translation>Rückmeldung (Lüfter niedrig):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Auto speed message:</source>
        <translation>Telegramm Lüfter Auto:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feedback message(speed-auto):</source>
        <translation>Rückmeldung (Lüfter Auto):</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Warming message:</source>
        <translation>Telegramm wärmer:</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Repeat all message:</source>
        <translation>Telegramm alle wiederholen:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feedback message(repeat-all):</source>
        <translation>Rückmeldung (alle wiederholen):</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Previous track message:</source>
        <translation>Telegramm voriger Titel:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next track message:</source>
        <translation>Telegramm nächster Titel:</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Source USB drive message:</source>
        <translation>Telegramm Quelle USB-Stick:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feedback message(USB drive):</source>
        <translation>Rückmeldung (USB-Stick):</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Feedback message(external):</source>
        <translation>Rückmeldung (extern):</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Volume up message:</source>
        <translation>Telegramm lauter:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Volume down message:</source>
        <translation>Telegramm leiser:</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>Cooling message:</source>
        <translation>Telegramm kälter:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show temperature message:</source>
        <translation>Telegramm Temperaturanzeige:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Order cycle message:</source>
        <translation>Telegramm der Reihe nach:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feedback message(order-cycle):</source>
        <translation>Rückmeldung (der Reihe nach):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Single cycle message:</source>
        <translation>Telegramm Titel wiederholen:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feedback message(single-cycle):</source>
        <translation>Rückmeldung (Titel wiederholen):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Random message:</source>
        <translation>Telegramm Zufallswiedergabe:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feedback message(random):</source>
        <translation>Rückmeldung (Zufallswiedergabe):</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Music play message:</source>
        <translation>Telegramm Wiedergabe:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Feedback message(music-play):</source>
        <translation>Rückmeldung (Wiedergabe):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Music stop message:</source>
        <translation>Telegramm Wiedergabe Stopp:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feedback message(music-stop):</source>
        <translation>Rückmeldung (Wiedergabe Stopp):</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Source SD card message:</source>
        <translation>Telegramm Quelle SD-Karte:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feedback message(SD card):</source>
        <translation>Rückmeldung (SD-Karte):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Source external message:</source>
        <translation>Telegramm Quelle extern:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Source FM message:</source>
        <translation>Telegramm Quelle UKW:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feedback message(FM):</source>
        <translation>Rückmeldung (UKW):</translation>
    </message>
</context>
<context>
    <name>MyDatabase</name>
    <message>
        <location filename="../../rs485/messageexport.cpp" line="+19"/>
        <source>Message export</source>
        <translation>Telegramme exportieren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The project&apos;s verify mode %1 is unknown, so no message file was written. Choose the verification in the general settings and export again.</source>
        <translation>Die Prüfart %1 des Projekts ist unbekannt, daher wurde keine Telegrammdatei geschrieben. Wählen Sie die Prüfart in den allgemeinen Einstellungen und exportieren Sie erneut.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Message lists (*.mes)</source>
        <translation>Telegrammlisten (*.mes)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>These controls have no function code, or an address or function code not in the form [0...255]/[0...255] or [00~FF]/[00~FF]; their messages were written as &quot;0&quot;:
%1</source>
        <translation>Diese Bedienelemente haben keinen Funktionscode oder eine Adresse bzw. einen Funktionscode, die nicht das Format [0...255]/[0...255] bzw. [00~FF]/[00~FF] haben; ihre Telegramme wurden als „0“ geschrieben:
%1</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Cannot write the message file %1: %2</source>
        <translation>Die Telegrammdatei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location filename="../../rs485/messagelist.cpp" line="+16"/>
        <source>			Verify mode of message: CRC
</source>
        <translation>			Prüfart der Telegramme: CRC
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>			Verify mode of message: XOR
</source>
        <translation>			Prüfart der Telegramme: XOR
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>			Verify mode of message: Modbus RTU CRC
</source>
        <translation>			Prüfart der Telegramme: Modbus RTU CRC
</translation>
    </message>
    <message>
        <location filename="../../rs485/rs485telegrams.cpp" line="-281"/>
        <location line="+20"/>
        <source>send message(open): </source>
        <translation>Sendetelegramm (Ein): </translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+20"/>
        <location line="+101"/>
        <location line="+107"/>
        <source>feedback message(open):</source>
        <translation>Rückmeldetelegramm (Ein):</translation>
    </message>
    <message>
        <location line="-225"/>
        <location line="+20"/>
        <location line="+101"/>
        <location line="+107"/>
        <source>send message(close): </source>
        <translation>Sendetelegramm (Aus): </translation>
    </message>
    <message>
        <location line="-225"/>
        <location line="+20"/>
        <location line="+101"/>
        <location line="+107"/>
        <source>feedback message(close):</source>
        <translation>Rückmeldetelegramm (Aus):</translation>
    </message>
    <message>
        <location line="-205"/>
        <source>send message(dimming up):</source>
        <translation>Sendetelegramm (heller):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(dimming stop):</source>
        <translation>Sendetelegramm (Dimmen Stopp):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(dimming down):</source>
        <translation>Sendetelegramm (dunkler):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(dimming absolutely): </source>
        <translation>Sendetelegramm (Absolutwert): </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(dimming absolutely):</source>
        <translation>Rückmeldetelegramm (Absolutwert):</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>send message(open): </source>
        <comment>curtain</comment>
        <translation>Sendetelegramm (Auf): </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>send message(close): </source>
        <comment>curtain</comment>
        <translation>Sendetelegramm (Zu): </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>send message(stop): </source>
        <comment>curtain</comment>
        <translation>Sendetelegramm (Stopp): </translation>
    </message>
    <message>
        <location line="+33"/>
        <source>send message(cool mode): </source>
        <translation>Sendetelegramm (Modus Kühlen): </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(cool mode):</source>
        <translation>Rückmeldetelegramm (Modus Kühlen):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(heat mode): </source>
        <translation>Sendetelegramm (Modus Heizen): </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(heat mode):</source>
        <translation>Rückmeldetelegramm (Modus Heizen):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(humidity mode): </source>
        <translation>Sendetelegramm (Modus Entfeuchten): </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(humidity mode):</source>
        <translation>Rückmeldetelegramm (Modus Entfeuchten):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(fan mode): </source>
        <translation>Sendetelegramm (Modus Lüften): </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(fan mode):</source>
        <translation>Rückmeldetelegramm (Modus Lüften):</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+97"/>
        <source>mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <location line="-92"/>
        <source>aircondiction status:
send message(open): </source>
        <translation>Klimaanlage Ein/Aus:
Sendetelegramm (Ein): </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>fan speed:
send message(high speed): </source>
        <translation>Lüfterstufe:
Sendetelegramm (hoch): </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(high speed):</source>
        <translation>Rückmeldetelegramm (hoch):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(middle speed): </source>
        <translation>Sendetelegramm (mittel): </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(middle speed):</source>
        <translation>Rückmeldetelegramm (mittel):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(low speed): </source>
        <translation>Sendetelegramm (niedrig): </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(low speed):</source>
        <translation>Rückmeldetelegramm (niedrig):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(auto speed): </source>
        <translation>Sendetelegramm (Auto): </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(auto speed):</source>
        <translation>Rückmeldetelegramm (Auto):</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>temperature control:
send message(warming): </source>
        <translation>Temperatursteuerung:
Sendetelegramm (wärmer): </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(cooling):</source>
        <translation>Sendetelegramm (kälter):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(show temperature): </source>
        <translation>Rückmeldetelegramm (Temperaturanzeige): </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>send message(order cycle): </source>
        <translation>Sendetelegramm (der Reihe nach): </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(order cycle):</source>
        <translation>Rückmeldetelegramm (der Reihe nach):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(single cycle): </source>
        <translation>Sendetelegramm (Titel wiederholen): </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(single cycle):</source>
        <translation>Rückmeldetelegramm (Titel wiederholen):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(random): </source>
        <translation>Sendetelegramm (Zufallswiedergabe): </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(random):</source>
        <translation>Rückmeldetelegramm (Zufallswiedergabe):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(all repeate): </source>
        <translation>Sendetelegramm (alle wiederholen): </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(all repeate):</source>
        <translation>Rückmeldetelegramm (alle wiederholen):</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>music skip:
send message(former music): </source>
        <translation>Titelwechsel:
Sendetelegramm (voriger Titel): </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(next music):</source>
        <translation>Sendetelegramm (nächster Titel):</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>bgmusic status:
send message(open): </source>
        <translation>Hintergrundmusik Ein/Aus:
Sendetelegramm (Ein): </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>music play or stop:
send message(music play): </source>
        <translation>Wiedergabe/Stopp:
Sendetelegramm (Wiedergabe): </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>feedback message(music play):</source>
        <translation>Rückmeldetelegramm (Wiedergabe):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(music stop): </source>
        <translation>Sendetelegramm (Stopp): </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(music stop):</source>
        <translation>Rückmeldetelegramm (Stopp):</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>music sources:
send message(U disk): </source>
        <translation>Musikquelle:
Sendetelegramm (USB-Stick): </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(U disk):</source>
        <translation>Rückmeldetelegramm (USB-Stick):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(SD card): </source>
        <translation>Sendetelegramm (SD-Karte): </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(SD card):</source>
        <translation>Rückmeldetelegramm (SD-Karte):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(External source): </source>
        <translation>Sendetelegramm (externe Quelle): </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(External source):</source>
        <translation>Rückmeldetelegramm (externe Quelle):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(FM source): </source>
        <translation>Sendetelegramm (UKW): </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(FM source):</source>
        <translation>Rückmeldetelegramm (UKW):</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>volumn control:
send message(volumn up): </source>
        <translation>Lautstärke:
Sendetelegramm (lauter): </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(volumn down):</source>
        <translation>Sendetelegramm (leiser):</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>MainWindow</name>
    <message>
        <source>Configration Tool </source>
        <translation>配置工具 </translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FileWriter</name>
    <message>
        <location filename="../../platform/filewriter.cpp" line="+46"/>
        <source>It is a folder, a device or a pipe, not a file, and is left as it is.</source>
        <translation>它是文件夹、设备或管道，不是文件，保持不变。</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The new file is in place, but its folder %1 could not be written to the disk: %2</source>
        <translation>新文件已就位，但其文件夹 %1 无法写入磁盘：%2</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <location filename="../../platform/platform.cpp" line="+113"/>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 已存在。是否替换？</translation>
    </message>
</context>
</TS>

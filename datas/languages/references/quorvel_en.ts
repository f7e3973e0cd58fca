<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>TlvxModuleGeneric</name>
    <message>
        <source>Show component in &apos;%1&apos;</source>
        <translation>Show component in &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Mask component in &apos;%1&apos;</source>
        <translation>Mask component in &apos;%1&apos;</translation>
    </message>
</context>
</TS>

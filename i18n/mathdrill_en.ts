<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="en">
    <context>
        <name>mathdrill::ProgressWindow</name>
        <message numerus="yes">
            <source>Days practised: %1    Current streak: %n day(s)    Exercises: %2
Questions answered: %3    Time spent: %4</source>
            <translation>
                <numerusform>Days practised: %1    Current streak: %n day    Exercises: %2
Questions answered: %3    Time spent: %4</numerusform>
                <numerusform>Days practised: %1    Current streak: %n days    Exercises: %2
Questions answered: %3    Time spent: %4</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>mathdrill::FluencyChart</name>
        <message numerus="yes">
            <source>%n minute(s)</source>
            <translation>
                <numerusform>%n minute</numerusform>
                <numerusform>%n minutes</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>mathdrill::FluencyWindow</name>
        <message numerus="yes">
            <source>%n digit(s) correct per minute</source>
            <translation>
                <numerusform>%n digit correct per minute</numerusform>
                <numerusform>%n digits correct per minute</numerusform>
            </translation>
        </message>
    </context>
</TS>

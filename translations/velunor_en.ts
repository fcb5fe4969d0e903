<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>Dialogos</name>
    <message>
        <source>&amp;Guardar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No guardar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Formatos</name>
    <message>
        <source>«%1» no es un número válido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» no es un número entero válido.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velunor::MapaBarrido</name>
    <message>
        <source>sin estado estacionario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: J = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: sin estado estacionario. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velunor::TFBarrido</name>
    <message>
        <source>Barrido de un parámetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;arámetro:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Desde:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hasta:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Puntos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escala &amp;logarítmica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mapa con:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un mapa de colores del flujo con un segundo parámetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;esde:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Has&amp;ta:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;untos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escala logarítmica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Junto al flujo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calcular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar &amp;imagen…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xportar CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elija el parámetro y el intervalo y pulse Calcular.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 de la etapa %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enzima de la etapa %1 (factor)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concentración de %1 (fija)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>—</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concentración [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coeficiente de control C^J de %1 = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«Parámetro%1»: este modelo no tiene nada que barrer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1»: el valor debe ser un número finito.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1»: el valor no puede ser negativo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1»: en escala logarítmica el valor debe ser mayor que 0 (la lineal admite el 0).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hasta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«Hasta%1»: el valor debe ser mayor que el de «Desde%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«Puntos%1»: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«Puntos%1»: el número de puntos debe estar entre 2 y %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barrido de un parámetro — %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El modelo ha cambiado: pulse Calcular.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sin estado estacionario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin estado estacionario de %1 a %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flujo nulo o negativo (sin logaritmo) en: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: R no definido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tangente de %1 (pendiente R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: R = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El valor del modelo (%1) queda fuera del intervalo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El modelo no tiene estado estacionario en su propio valor (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coeficientes de respuesta en el valor del modelo (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (2.º)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velunor::TForm1</name>
    <message>
        <source>Ajusta la ventana a una pantalla de 800×600, como la de un proyector pequeño: lo que no cabe se ve con las barras de desplazamiento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajusta la ventana a una pantalla de 1024×768: lo que no cabe se ve con las barras de desplazamiento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devuelve la ventana a su tamaño normal, tanto como quepa en esta pantalla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modelo sin guardar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Guardar los cambios del modelo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Guardar los cambios de «%1»?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>integración y Newton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>método de Newton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inestable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>estable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inestable (nodo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>estable (nodo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inestable (foco)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>estable (foco)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estado estacionario calculado (%1): %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El formato %1 no guarda el coeficiente de Hill: la etapa %2 pasaría de nH = %3 a nH = %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El formato %1 no guarda entero el nombre de la etapa %2: %3 pasaría a ser %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El formato %1 no guarda %2 de la etapa %3: pasaría de %4 a %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Guardarlo como JSON?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar como &amp;JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar %1 &amp;igualmente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» ya existe. ¿Quieres reemplazarlo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edició&amp;n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deshacer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rehacer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Barrido de un parámetro…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Para calcular hace falta un modelo con todas sus etapas definidas y que la simulación no esté en marcha.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

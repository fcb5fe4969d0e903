<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>ControlMetabolico</name>
    <message>
        <source>No definido</source>
        <translation>Undefined</translation>
    </message>
</context>
<context>
    <name>Copiar</name>
    <message>
        <source>C&amp;opiar</source>
        <translation>C&amp;opy</translation>
    </message>
    <message>
        <source>Copia la tabla (Ctrl+C), separada por tabuladores, para pegarla en una hoja de cálculo</source>
        <translation>Copies the table (Ctrl+C), separated by tabs, to paste it into a spreadsheet</translation>
    </message>
</context>
<context>
    <name>Dialogos</name>
    <message>
        <source>&amp;Guardar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;No guardar</source>
        <translation>&amp;Don&apos;t save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Sí</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DialogosGrafica</name>
    <message>
        <source>Imagen PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Imagen SVG (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>Texto separado por punto y coma (*.csv)</source>
        <translation>Text separated by semicolons (*.csv)</translation>
    </message>
    <message>
        <source>Guardar imagen</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>Exportar CSV</source>
        <translation>Export CSV</translation>
    </message>
</context>
<context>
    <name>Formatos</name>
    <message>
        <source>«%1» no es un número válido.</source>
        <translation>&apos;%1&apos; is not a valid number.</translation>
    </message>
    <message>
        <source>«%1» no es un número entero válido.</source>
        <translation>&apos;%1&apos; is not a valid whole number.</translation>
    </message>
</context>
<context>
    <name>Pistas</name>
    <message>
        <source>Velocidad de la simulación: hacia la izquierda, más lenta (se ven todas las iteraciones); hacia la derecha, más rápida</source>
        <translation>Speed of the simulation: to the left, slower (every iteration is shown); to the right, faster</translation>
    </message>
    <message>
        <source>Km &lt;- no se escribe: se calcula con la relación de Haldane, Km&lt;- = Km-&gt; · Keq · Vmax&lt;- / Vmax-&gt;, al salir del grupo si se ha cambiado alguno de esos valores</source>
        <translation>Km &lt;- is not typed: it is computed from the Haldane relation, Km&lt;- = Km-&gt; · Keq · Vmax&lt;- / Vmax-&gt;, on leaving the group if one of those values changed</translation>
    </message>
    <message>
        <source>Vde: velocidad directa de cada etapa (S → P)</source>
        <translation>Vf: forward rate of each step (S → P)</translation>
    </message>
    <message>
        <source>Viz: velocidad inversa de cada etapa (P → S)</source>
        <translation>Vr: reverse rate of each step (P → S)</translation>
    </message>
    <message>
        <source>Flujo neto de cada etapa: Vde − Viz</source>
        <translation>Net flux of each step: Vf − Vr</translation>
    </message>
    <message>
        <source>Conc: concentración de cada metabolito (rojo)</source>
        <translation>Conc: concentration of each metabolite (red)</translation>
    </message>
    <message>
        <source>Arcos de los efectores: rojo, el metabolito inhibe la etapa; verde, la activa</source>
        <translation>Effector arcs: red, the metabolite inhibits the step; green, it activates it</translation>
    </message>
</context>
<context>
    <name>TFCoefOK</name>
    <message>
        <source>&amp;Aceptar</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>No se calcularon los coeficientes de control: no hay teoremas que comprobar.</source>
        <translation>The control coefficients were not computed: there are no theorems to check.</translation>
    </message>
    <message>
        <source>Los coeficientes son &quot;No definido&quot;: %1; no hay teoremas que comprobar.</source>
        <translation>The coefficients are &quot;Undefined&quot;: %1; there are no theorems to check.</translation>
    </message>
    <message>
        <source>Los coeficientes son &quot;No definido&quot;: la matriz de elasticidades no tiene inversa (una etapa no responde a ningún metabolito), así que no hay teoremas que comprobar.</source>
        <translation>The coefficients are &quot;Undefined&quot;: the elasticity matrix has no inverse (a step responds to no metabolite), so there are no theorems to check.</translation>
    </message>
    <message>
        <source>Los coeficientes de control de flujo son &quot;No definido&quot;: su suma (%1) se aleja demasiado de 1, señal de que la ruta no tiene un flujo estacionario que controlar; no se comprueban sus teoremas.</source>
        <translation>The flux control coefficients are &quot;Undefined&quot;: their sum (%1) is too far from 1, a sign that the pathway has no steady flux to control; their theorems are not checked.</translation>
    </message>
</context>
<context>
    <name>TablasCoeficientes</name>
    <message>
        <source>Coeficientes de elasticidad</source>
        <translation>Elasticity coefficients</translation>
    </message>
    <message>
        <source>Coeficientes de control de flujo</source>
        <translation>Flux control coefficients</translation>
    </message>
    <message>
        <source>Coeficientes de control de concentración</source>
        <translation>Concentration control coefficients</translation>
    </message>
    <message>
        <source>Flujo</source>
        <translation>Flux</translation>
    </message>
</context>
<context>
    <name>velunor</name>
    <message>
        <source>Uso: velunor [OPCIÓN] [MODELO]
Simulador docente de rutas metabólicas lineales.

  MODELO       archivo de modelo que se abre al empezar (.lin, JSON o SBML)
  --lang es|en idioma de la interfaz (si no, el elegido en Ayuda → Idioma,
               si no, el del sistema)
  --version    muestra el nombre y la versión del programa y termina
  -h, --help   muestra esta ayuda y termina

También admite las opciones de Qt, como -platform o -style.
</source>
        <translation>Usage: velunor [OPTION] [MODEL]
Teaching simulator of linear metabolic pathways.

  MODEL        model file opened at the start (.lin, JSON or SBML)
  --lang es|en language of the interface (else the one chosen in Help → Language,
               else the system&apos;s)
  --version    prints the program&apos;s name and version and exits
  -h, --help   prints this help and exits

Qt&apos;s options, such as -platform or -style, are also accepted.
</translation>
    </message>
    <message>
        <source>velunor: «%1» no es un idioma del programa (es, en)

</source>
        <translation>velunor: &apos;%1&apos; is not a language of the program (es, en)

</translation>
    </message>
    <message>
        <source>velunor: opción desconocida %1

</source>
        <translation>velunor: unknown option %1

</translation>
    </message>
    <message>
        <source>velunor: sobra el argumento «%1»: solo se abre un modelo

</source>
        <translation>velunor: extra argument &apos;%1&apos;: only one model is opened

</translation>
    </message>
</context>
<context>
    <name>velunor::ControlCorrida</name>
    <message>
        <source>Fin de la simulación</source>
        <translation>End of simulation</translation>
    </message>
    <message>
        <source>¿Quieres empezar de nuevo la simulación?</source>
        <translation>Do you want to start the simulation again?</translation>
    </message>
    <message>
        <source>¿Quieres terminar la simulación?</source>
        <translation>Do you want to finish the simulation?</translation>
    </message>
</context>
<context>
    <name>velunor::DialogoPredecir</name>
    <message>
        <source>Predecir y comprobar</source>
        <translation>Predict and check</translation>
    </message>
    <message>
        <source>&amp;Etapa:</source>
        <translation>&amp;Step:</translation>
    </message>
    <message>
        <source>&amp;Factor de la enzima:</source>
        <translation>Enzyme &amp;factor:</translation>
    </message>
    <message>
        <source>Tu predicción del cambio del &amp;flujo:</source>
        <translation>Your prediction of the &amp;flux change:</translation>
    </message>
    <message>
        <source>Predecir también el cambio de &amp;la concentración de</source>
        <translation>Also predict the change of the concentration &amp;of</translation>
    </message>
    <message>
        <source>&amp;Comprobar</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>Tu predicción</source>
        <translation>Your prediction</translation>
    </message>
    <message>
        <source>Análisis de control</source>
        <translation>Control analysis</translation>
    </message>
    <message>
        <source>Cambio real</source>
        <translation>Actual change</translation>
    </message>
    <message>
        <source>Flujo</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Etapa</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>J: tuya</source>
        <translation>J: yours</translation>
    </message>
    <message>
        <source>J: control</source>
        <translation>J: control</translation>
    </message>
    <message>
        <source>J: real</source>
        <translation>J: actual</translation>
    </message>
    <message>
        <source>Metabolito</source>
        <translation>Metabolite</translation>
    </message>
    <message>
        <source>[X]: tuya</source>
        <translation>[X]: yours</translation>
    </message>
    <message>
        <source>[X]: control</source>
        <translation>[X]: control</translation>
    </message>
    <message>
        <source>[X]: real</source>
        <translation>[X]: actual</translation>
    </message>
    <message>
        <source>C&amp;errar</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>No hay estado estacionario de partida: %1</source>
        <translation>There is no starting steady state: %1</translation>
    </message>
    <message>
        <source>Con la enzima cambiada no hay estado estacionario: %1</source>
        <translation>With the enzyme changed there is no steady state: %1</translation>
    </message>
    <message>
        <source>Tu predicción se aleja 1 punto porcentual del valor real.</source>
        <translation>Your prediction is 1 percentage point away from the actual value.</translation>
    </message>
    <message>
        <source>Tu predicción se aleja %1 puntos porcentuales del valor real.</source>
        <translation>Your prediction is %1 percentage points away from the actual value.</translation>
    </message>
    <message>
        <source>
El análisis de control predice la respuesta a cambios pequeños; con un cambio grande la respuesta se curva y se aparta de la predicción (prueba con un factor de 1,1 para verlas coincidir).</source>
        <translation>
Control analysis predicts the response to small changes; with a large change the response bends away from the prediction (try a factor of 1.1 to see them agree).</translation>
    </message>
    <message>
        <source>
Sin predicción del análisis de control: %1</source>
        <translation>
No prediction from control analysis: %1</translation>
    </message>
</context>
<context>
    <name>velunor::MapaBarrido</name>
    <message>
        <source>sin estado estacionario</source>
        <translation>no steady state</translation>
    </message>
    <message>
        <source>%1: J = %2</source>
        <translation>%1: J = %2</translation>
    </message>
    <message>
        <source>%1: sin estado estacionario. %2</source>
        <translation>%1: no steady state. %2</translation>
    </message>
</context>
<context>
    <name>velunor::TFAcercaDe</name>
    <message>
        <source>Autor:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Equipo Velunor</source>
        <translation>The Velunor team</translation>
    </message>
    <message>
        <source>Simulador docente de rutas metabólicas lineales</source>
        <translation>Teaching simulator of linear metabolic pathways</translation>
    </message>
    <message>
        <source>Contacto:</source>
        <translation>Contact:</translation>
    </message>
    <message>
        <source>repositorio del proyecto Velunor</source>
        <translation>the Velunor project&apos;s repository</translation>
    </message>
    <message>
        <source>Enseñanza de la bioquímica y del metabolismo</source>
        <translation>Teaching biochemistry and metabolism</translation>
    </message>
    <message>
        <source>&amp;Aceptar</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>velunor::TFAyuda</name>
    <message>
        <source>Guía de Velunor</source>
        <translation>Velunor Guide</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>Forward</translation>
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
        <translation type="unfinished">&amp;Points:</translation>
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
        <translation type="unfinished">Logarithmic scale</translation>
    </message>
    <message>
        <source>&amp;Junto al flujo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calcular</source>
        <translation type="unfinished">&amp;Compute</translation>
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
        <translation type="unfinished">no steady state</translation>
    </message>
    <message>
        <source>Sin estado estacionario de %1 a %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flujo nulo o negativo (sin logaritmo) en: %1</source>
        <translation type="unfinished">Zero or negative flux (no logarithm) at: %1</translation>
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
    <name>velunor::TFCinetica</name>
    <message>
        <source>Cinética</source>
        <translation>Kinetics</translation>
    </message>
    <message>
        <source>&amp;Aceptar</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>velunor::TFCoefOK</name>
    <message>
        <source>Coeficientes</source>
        <translation>Coefficients</translation>
    </message>
    <message>
        <source>Atención: la ruta no está en estado estacionario; los coeficientes describen este punto.</source>
        <translation>Note: the pathway is not at a steady state; the coefficients describe this point.</translation>
    </message>
    <message>
        <source>&amp;Aceptar</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Tablas</source>
        <translation>&amp;Tables</translation>
    </message>
    <message>
        <source>&amp;Lista</source>
        <translation>&amp;List</translation>
    </message>
    <message>
        <source>Coeficientes de elasticidad</source>
        <translation>Elasticity coefficients</translation>
    </message>
    <message>
        <source>Del reactivo</source>
        <translation>Of reactant</translation>
    </message>
    <message>
        <source>Sobre la etapa</source>
        <translation>On step</translation>
    </message>
    <message>
        <source>Coef. elasticidad</source>
        <translation>Elasticity coef.</translation>
    </message>
    <message>
        <source>Coeficientes de control de flujo</source>
        <translation>Flux control coefficients</translation>
    </message>
    <message>
        <source>De la enzima</source>
        <translation>Of the enzyme</translation>
    </message>
    <message>
        <source>Coef. de control</source>
        <translation>Control coef.</translation>
    </message>
    <message>
        <source>Coeficientes de control de concentración</source>
        <translation>Concentration control coefficients</translation>
    </message>
    <message>
        <source>Coef. de control de conc.</source>
        <translation>Conc. control coef.</translation>
    </message>
    <message>
        <source>%1  elasticidad no definida: concentración 0 (%2).</source>
        <translation>%1  elasticity not defined: concentration 0 (%2).</translation>
    </message>
    <message>
        <source>%1  elasticidad no definida: velocidad neta 0 (etapa %2).</source>
        <translation>%1  elasticity not defined: net rate 0 (step %2).</translation>
    </message>
    <message>
        <source>Teoremas del control</source>
        <translation>Control theorems</translation>
    </message>
    <message>
        <source>Con los coeficientes de arriba: el control del flujo se reparte entre todas las etapas (suman 1), el de cada concentración se compensa (suma 0), y el control y las elasticidades se relacionan por la conectividad.</source>
        <translation>With the coefficients above: the control of the flux is shared among all the steps (they add up to 1), that of each concentration cancels out (it adds up to 0), and control and elasticities are related by connectivity.</translation>
    </message>
    <message>
        <source>%1  (residuo %2)</source>
        <translation>%1  (residual %2)</translation>
    </message>
    <message>
        <source>Teoremas del control: no hay teoremas que comprobar.</source>
        <translation>Control theorems: there are no theorems to check.</translation>
    </message>
    <message>
        <source>Teoremas del control: se cumple (detalle en la pestaña Lista).</source>
        <translation>Control theorems: it holds (details in the List tab).</translation>
    </message>
    <message>
        <source>Teoremas del control: se cumplen los %1 (detalle en la pestaña Lista).</source>
        <translation>Control theorems: all %1 hold (details in the List tab).</translation>
    </message>
    <message>
        <source>Teoremas del control: no se cumplen %1 de %2 (detalle en la pestaña Lista).</source>
        <translation>Control theorems: %1 of %2 do not hold (details in the List tab).</translation>
    </message>
</context>
<context>
    <name>velunor::TFConcentraciones</name>
    <message>
        <source>Concentraciones</source>
        <translation>Concentrations</translation>
    </message>
    <message>
        <source>&amp;Aceptar</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ini ==&gt; Act</source>
        <translation>Ini ==&gt; Cur</translation>
    </message>
    <message>
        <source>Convierte las concentraciones iniciales en actuales</source>
        <translation>Makes the initial concentrations the current ones</translation>
    </message>
    <message>
        <source>Ini &lt;== Act</source>
        <translation>Ini &lt;== Cur</translation>
    </message>
    <message>
        <source>Convierte las concentraciones actuales en iniciales</source>
        <translation>Makes the current concentrations the initial ones</translation>
    </message>
</context>
<context>
    <name>velunor::TFGrafica</name>
    <message>
        <source>Gráfica</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>Tiempo simulado</source>
        <translation>Simulated time</translation>
    </message>
    <message>
        <source>Concentración</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Flujo neto</source>
        <translation>Net flux</translation>
    </message>
    <message>
        <source>Flujos netos</source>
        <translation>Net fluxes</translation>
    </message>
    <message>
        <source>Escala logarítmica</source>
        <translation>Log scale</translation>
    </message>
    <message>
        <source>Restablecer</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Guardar imagen…</source>
        <translation>Save image…</translation>
    </message>
    <message>
        <source>Exportar CSV…</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>%1: tiempo %2; valor %3</source>
        <translation>%1: time %2; value %3</translation>
    </message>
</context>
<context>
    <name>velunor::TFTitulacion</name>
    <message>
        <source>Titulación</source>
        <translation>Titration</translation>
    </message>
    <message>
        <source>&amp;Etapa:</source>
        <translation>&amp;Step:</translation>
    </message>
    <message>
        <source>&amp;Metabolito:</source>
        <translation>&amp;Metabolite:</translation>
    </message>
    <message>
        <source>Factor &amp;desde ×</source>
        <translation>Factor &amp;from ×</translation>
    </message>
    <message>
        <source>&amp;hasta ×</source>
        <translation>&amp;to ×</translation>
    </message>
    <message>
        <source>&amp;Puntos:</source>
        <translation>&amp;Points:</translation>
    </message>
    <message>
        <source>&amp;Calcular</source>
        <translation>&amp;Calculate</translation>
    </message>
    <message>
        <source>ln J</source>
        <translation>ln J</translation>
    </message>
    <message>
        <source>tangente en ×1 (C^J)</source>
        <translation>tangent at ×1 (C^J)</translation>
    </message>
    <message>
        <source>&amp;Recorrer la curva:</source>
        <translation>&amp;Walk the curve:</translation>
    </message>
    <message>
        <source>Factor «%1»: %2</source>
        <translation>Factor &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>El factor «%1» debe ser mayor que 0.</source>
        <translation>The factor &apos;%1&apos; must be greater than 0.</translation>
    </message>
    <message>
        <source>desde</source>
        <translation>from</translation>
    </message>
    <message>
        <source>hasta</source>
        <translation>to</translation>
    </message>
    <message>
        <source>El factor «desde» debe ser menor que el factor «hasta».</source>
        <translation>The factor &apos;from&apos; must be less than the factor &apos;to&apos;.</translation>
    </message>
    <message>
        <source>Número de puntos: %1</source>
        <translation>Number of points: %1</translation>
    </message>
    <message>
        <source>El número de puntos debe estar entre 2 y 500.</source>
        <translation>The number of points must be between 2 and 500.</translation>
    </message>
    <message>
        <source>Elige una etapa.</source>
        <translation>Choose a step.</translation>
    </message>
    <message>
        <source>Titulación — %1</source>
        <translation>Titration — %1</translation>
    </message>
    <message>
        <source>Calculando los estados estacionarios…</source>
        <translation>Computing the steady states…</translation>
    </message>
    <message>
        <source>No se pudo calcular: %1</source>
        <translation>Could not compute: %1</translation>
    </message>
    <message>
        <source>ln [%1]</source>
        <translation>ln [%1]</translation>
    </message>
    <message>
        <source>ln (factor de la enzima de %1 = %2)</source>
        <translation>ln (enzyme factor of %1 = %2)</translation>
    </message>
    <message>
        <source>pendiente en el punto de referencia: %1 %2</source>
        <translation>slope at the reference point: %1 %2</translation>
    </message>
    <message>
        <source>tangente en ×1 (%1)</source>
        <translation>tangent at ×1 (%1)</translation>
    </message>
    <message>
        <source>pendiente en el punto de referencia = %1 = %2</source>
        <translation>slope at the reference point = %1 = %2</translation>
    </message>
    <message>
        <source>Sin estado estacionario en el punto de referencia (×1): %1</source>
        <translation>No steady state at the reference point (×1): %1</translation>
    </message>
    <message>
        <source>Sin estado estacionario en: %1.</source>
        <translation>No steady state at: %1.</translation>
    </message>
    <message>
        <source>Sin estado estacionario en: %1 — %2</source>
        <translation>No steady state at: %1 — %2</translation>
    </message>
    <message>
        <source>Flujo nulo o negativo (sin logaritmo) en: %1</source>
        <translation>Zero or negative flux (no logarithm) at: %1</translation>
    </message>
    <message>
        <source>Factor %1   J = %2   pendiente local = %3</source>
        <translation>Factor %1   J = %2   local slope = %3</translation>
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
        <translation type="unfinished">Cancel</translation>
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
    <message>
        <source>&amp;Idioma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velunor se abrirá en %1 la próxima vez que empiece.
¿Quieres cerrarlo y abrirlo ahora en ese idioma?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo volver a abrir Velunor. Ábralo de nuevo usted mismo: se abrirá en el idioma elegido.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velunor::TablasCoeficientes</name>
    <message>
        <source>Coeficientes de elasticidad ε&lt;sup&gt;i&lt;/sup&gt;&lt;sub&gt;[X]&lt;/sub&gt; &lt;span style=&quot;font-weight:normal; color:#000000&quot;&gt;(fila: etapa i; columna: metabolito X)&lt;/span&gt;</source>
        <translation>Elasticity coefficients ε&lt;sup&gt;i&lt;/sup&gt;&lt;sub&gt;[X]&lt;/sub&gt; &lt;span style=&quot;font-weight:normal; color:#000000&quot;&gt;(row: step i; column: metabolite X)&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Coeficientes de control de flujo C&lt;sup&gt;&lt;i&gt;J&lt;/i&gt;&lt;/sup&gt;&lt;sub&gt;i&lt;/sub&gt; &lt;span style=&quot;font-weight:normal; color:#000000&quot;&gt;(&lt;i&gt;J&lt;/i&gt;: el flujo; columna: etapa i)&lt;/span&gt;</source>
        <translation>Flux control coefficients C&lt;sup&gt;&lt;i&gt;J&lt;/i&gt;&lt;/sup&gt;&lt;sub&gt;i&lt;/sub&gt; &lt;span style=&quot;font-weight:normal; color:#000000&quot;&gt;(&lt;i&gt;J&lt;/i&gt;: the flux; column: step i)&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Coeficientes de control de concentración C&lt;sup&gt;[X]&lt;/sup&gt;&lt;sub&gt;i&lt;/sub&gt; &lt;span style=&quot;font-weight:normal; color:#000000&quot;&gt;(fila: metabolito X; columna: etapa i)&lt;/span&gt;</source>
        <translation>Concentration control coefficients C&lt;sup&gt;[X]&lt;/sup&gt;&lt;sub&gt;i&lt;/sub&gt; &lt;span style=&quot;font-weight:normal; color:#000000&quot;&gt;(row: metabolite X; column: step i)&lt;/span&gt;</translation>
    </message>
</context>
</TS>

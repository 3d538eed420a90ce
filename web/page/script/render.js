// Rendering the Display: the core answers every event with a Display, the
// page's whole state as text; the page changes only what differs from the
// Display it showed last.

let shown = null; // the Display last rendered
let current = null; // the Display the core returned last

function setFitted(name, text) {
    controls.get(name).textContent = text;
}

function setDescription(element, text) {
    if (text) element.title = text;
    else element.removeAttribute('title');
}

function render(d, everything) {
    const s = everything ? null : shown;
    const changed = (field) => !s || d[field] !== s[field];
    for (const name of ['PotenzLabel', 'SumValueLabel', 'NoteLabel1', 'NoteLabel2']) {
        if (changed(name)) setFitted(name, d[name]);
    }
    // Each group held together, so that the word wraps only between groups.
    if (changed('WordShown')) setFitted('WordLabel', d.WordShown);
    for (const name of ['HEXEdit', 'CtrlEdit']) {
        if (changed(name)) controls.get(name).value = d[name];
    }
    if (changed('NoteLabel2Visible')) controls.get('NoteLabel2').hidden = !d.NoteLabel2Visible;
    if (changed('CtrlUpDownPosition'))
        controls.get('CtrlUpDown').setAttribute('aria-valuenow', d.CtrlUpDownPosition);
    if (changed('SpelledOutWord')) {
        for (const name of ['WordLabel', 'StaticText28'])
            setDescription(controls.get(name), d.SpelledOutWord);
    }
    d.StatusBar1.forEach((text, i) => {
        if (!s || text !== s.StatusBar1[i]) statusPanels[i].textContent = text;
    });
    d.VerdictVisible.forEach((visible, i) => {
        const verdict = controls.get('StaticText' + (form.firstVerdictText + i));
        if (!s || visible !== s.VerdictVisible[i]) verdict.hidden = !visible;
        if (!s || d.VerdictWorking[i] !== s.VerdictWorking[i])
            setDescription(verdict, d.VerdictWorking[i]);
    });
    // A screen reader says the verdicts once, after the run; toggles after it
    // leave the sentence as it is, the reset empties it.
    if (changed('RunOutcome')) document.getElementById('RunOutcome').textContent = d.RunOutcome;
    d.BitShapes.forEach((fill, n) => {
        const set = d.BitSet[n] === '1';
        if (s && fill === s.BitShapes[n] && set === (s.BitSet[n] === '1')) return;
        bitShapes[n].firstChild.style.backgroundColor = fill;
        // What tells set from clear where the fill colours are overridden.
        bitShapes[n].classList.toggle('set', set);
        const names = callJson('bitorama_bit_texts', n, set ? 1 : 0);
        bitShapes[n].setAttribute('aria-label', names.shape);
        bitButtons[n].setAttribute('aria-label', names.button);
        bitButtons[n].title = names.toolTip;
    });

    // Buttons are enabled before others are disabled, so that the focus
    // can move on to a usable one before its own button goes: after a
    // run to "Wiederholen", the next thing to press, and otherwise to
    // bit 0. A browser would drop it to the page.
    const buttons = [
        ['OKBtn', 'OKBtnEnabled'],
        ['TestAllBitBtn', 'TestAllBitBtnEnabled'],
        ['RetryBtn', 'RetryBtnEnabled'],
    ];
    for (const pass of [true, false]) {
        for (const [name, field] of buttons) {
            if (!changed(field) || d[field] !== pass) continue;
            const button = controls.get(name);
            if (!pass && document.activeElement === button)
                (d.RetryBtnEnabled ? controls.get('RetryBtn') : bitButtons[0]).focus();
            button.disabled = !d[field];
        }
    }
    shown = d;
    fitBand();
}

function update(display) {
    current = display;
    render(display, false);
    // The browser takes several milliseconds per address change and
    // refuses more than a few hundred in ten seconds: the address follows
    // once the clicks pause.
    clearTimeout(update.addressTimer);
    update.addressTimer = setTimeout(followInAddress, 200);
}
